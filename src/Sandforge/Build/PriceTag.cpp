/*
 * Fills a purchase spot's tag with what the spot hands it: a price or "MAX", a picture and a
 * badge. ShowStation works out the picture from the station's components and passes it on to
 * ShowIcon.
 */
#include "Sandforge/Build/PriceTag.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Build/Building.h"
#include "Sandforge/Build/PriceLabel.h"
#include "Sandforge/Craft/Crafter.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/Table.h"
#include "Sandforge/Stack/Views/CounterText.h"

namespace Sandforge {

void PriceTag::Describe(Platform::TypeBuilder<PriceTag>& b) {
    b.Field("_price_t", &PriceTag::_price_t)
        .Field("_icon_i", &PriceTag::_icon_i)
        .Field("_badge_i", &PriceTag::_badge_i)
        .Field("_body", &PriceTag::_body);
}

// These are sprite names for SetSprite. A product without a case here yields an empty name, which
// makes ShowIcon hide the badge.
std::string_view PriceTag::ProductPicture(ProductType type) {
    switch (type) {
        case ProductType::Emerald: return "Emerald";
        case ProductType::Ring: return "Ring";
        case ProductType::Tiara: return "Tiara";
        case ProductType::Ruby: return "Ruby";
        case ProductType::RingEmerald: return "RingEmerald";
        case ProductType::TiaraRuby: return "TiaraRuby";
        default: return {};
    }
}

void PriceTag::ShowPrice(int price) {
    // CounterText formats the number here, while the popup's label writes plain digits.
    if (Platform::Text* label = _price_t.Get()) label->SetText(CounterText(price).View());
}

void PriceTag::ShowMax() {
    if (Platform::Text* label = _price_t.Get()) label->SetText(PriceLabel::kMaxText);
}

void PriceTag::ShowIcon(std::string_view icon, std::string_view badge) {
    if (Platform::Image* picture = _icon_i.Get()) picture->SetSprite(icon);
    if (Platform::Image* mark = _badge_i.Get()) {
        mark->SetSprite(badge);
        mark->gameObject().SetActive(!badge.empty());
    }
}

// The first match wins, so the order matters: a station with a BuyTable shows the desk even if
// carriers stand below it. What matches none of the tests is shown as a sell table.
void PriceTag::ShowStation(const Table& table) {
    const Platform::GameObject& station = table.gameObject();
    if (station.GetComponent<BuyTable>() != nullptr) {
        ShowIcon("Desk", {});
    } else if (station.GetComponent<Crafter>() != nullptr) {
        ShowIcon("Craft", ProductPicture(table.TypeSwappingProduct()));
    } else if (Building::HiresStaff(table)) {
        ShowIcon("Staff", {});
    } else {
        ShowIcon("SellTable", ProductPicture(table.TypeSwappingProduct()));
    }
}

void PriceTag::SetOpen(bool popupOpen) {
    if (Platform::GameObject* body = _body.Get()) body->SetActive(!popupOpen);
}

}  // namespace Sandforge
