/*
 * Writes a price or "MAX" and remembers which, even when there is no label.
 */
#include "Sandforge/Build/PriceLabel.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Sandforge {

void PriceLabel::ShowPrice(Platform::Text* label, int price) {
    price_ = price;
    atMax_ = false;
    if (label != nullptr) label->SetText(std::to_string(price));
}

void PriceLabel::ShowMax(Platform::Text* label) {
    // The price is kept: after ShowPrice(50) and ShowMax, Price() still returns 50, so ask AtMax()
    // first.
    atMax_ = true;
    if (label != nullptr) label->SetText(kMaxText);
}

void PriceLabel::Show(Platform::Text* label, int price, bool atTop) {
    if (atTop) {
        ShowMax(label);
    } else {
        ShowPrice(label, price);
    }
}

}  // namespace Sandforge
