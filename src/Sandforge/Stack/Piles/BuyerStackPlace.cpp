/*
 * Accepts an item at once, then lets a routine of its own fly it in, switch it off and credit its
 * price through the StackSharedState fetched in Start. Without that state, items still arrive and
 * vanish but earn nothing.
 */
#include "Sandforge/Stack/Piles/BuyerStackPlace.h"

#include "Platform/Core/GameObject.h"
#include "Sandforge/Products/GlassProduct.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/StackSharedState.h"

namespace Sandforge {

void BuyerStackPlace::Start() {
    _data = StackSharedState::Get(GetWorld());
    Init();
}

bool BuyerStackPlace::PutObject(StackObject* object) {
    if (object == nullptr) return false;
    Run(Sell(object));
    return true;
}

void BuyerStackPlace::SellProduct(StackObject* origin) {
    const auto* product = dynamic_cast<const GlassProduct*>(origin->Product());
    if (product == nullptr || _data == nullptr) return;
    _data->AddMoney(product->price);
}

Platform::Routine BuyerStackPlace::Sell(StackObject* item) {
    Platform::Transform& moved = item->transform();
    // The start is taken before the wait, so the flight begins where the item was when this
    // routine took it over.
    const glm::vec3 startPos = Detach(moved);
    while (item->isBusy) co_await Platform::NextFrame{};
    item->isBusy = true;

    Platform::Transform& stackPoint = StackPointOrSelf();
    for (double t = 0.0; PlaceFlightStep(moved, startPos, stackPoint, t); t += DeltaTime()) {
        co_await Platform::NextFrame{};
    }
    moved.SetPosition(stackPoint.Position());
    moved.SetParent(&transform());
    // Cleared before switching off, so the item does not carry a set flag into its next use.
    item->isBusy = false;
    item->gameObject().SetActive(false);
    // Paid on arrival, not on acceptance.
    SellProduct(item);
}

}  // namespace Sandforge
