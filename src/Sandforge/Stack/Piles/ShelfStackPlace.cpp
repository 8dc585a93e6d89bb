/*
 * Reserves room by raising the count on acceptance, then lets a routine choose a position from
 * that count and slide the item there. Items still on their way fill capacity too, so the shelf
 * cannot be overbooked.
 */
#include "Sandforge/Stack/Piles/ShelfStackPlace.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/Piles/StackObject.h"

namespace Sandforge {

void ShelfStackPlace::Describe(Platform::TypeBuilder<ShelfStackPlace>& b) {
    b.Field("_pointsForProducts", &ShelfStackPlace::_pointsForProducts);
}

bool ShelfStackPlace::PutObject(StackObject* object) {
    if (object == nullptr || CurrentCountStack >= MaxCountStack) return false;
    Platform::GameObject& item = object->gameObject();
    if (!item.ActiveSelf()) item.SetActive(true);
    CurrentCountStack = CurrentCountStack + 1;
    Run(PlaceOnShelf(object));
    return true;
}

Platform::Routine ShelfStackPlace::PlaceOnShelf(StackObject* item) {
    Platform::Transform& moved = item->transform();
    Detach(moved);
    while (item->isBusy) co_await Platform::NextFrame{};
    item->isBusy = true;

    // A count of 3 gives slot 2. Items may have been removed while this routine waited, so a count
    // below 1 falls back to slot 0 rather than a negative index.
    const int slot = CurrentCountStack < 1 ? 0 : CurrentCountStack - 1;
    Stacks.push_back(item);
    const std::size_t index = static_cast<std::size_t>(slot);
    // A shelf with fewer positions than its capacity keeps the item where it is.
    Platform::Transform* target = index < _pointsForProducts.size() ? _pointsForProducts[index].Get() : nullptr;
    if (target == nullptr) target = &moved;
    // Read after the wait, so the slide starts from wherever the previous movement left the item.
    const glm::vec3 start = moved.Position();
    for (double t = 0.0; !Platform::Time::Reached(t, _speedToStack); t += DeltaTime()) {
        MoveAlong(moved, start, target->Position(), t, _speedToStack);
        co_await Platform::NextFrame{};
    }
    moved.SetPosition(target->Position());
    moved.SetParent(&transform());
    item->isBusy = false;
    Landed(moved);
}

}  // namespace Sandforge
