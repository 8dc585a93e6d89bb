/*
 * Appends each purchase at the end of the list, so call order is the order kept.
 */
#include "Sandforge/Core/Data/PurchaseLog.h"

#include <utility>

namespace Sandforge {

void PurchaseLog::Add(std::string name, int price, double gameSeconds) {
    purchases_.push_back({std::move(name), price, gameSeconds});
}

}  // namespace Sandforge
