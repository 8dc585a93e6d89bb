/*
 * Appends each purchase at the end, so the list keeps call order.
 */
#include "Sandforge/Core/Data/PurchaseLog.h"

#include <utility>

namespace Sandforge {

void PurchaseLog::Add(std::string name, int price, double gameSeconds, What what) {
    purchases_.push_back({std::move(name), price, gameSeconds, what});
}

}  // namespace Sandforge
