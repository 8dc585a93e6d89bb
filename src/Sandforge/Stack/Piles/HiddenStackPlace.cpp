/*
 * Counts and lists an item as soon as it is accepted, while a routine flies it in and parks it.
 * The item can therefore be found and taken out before its flight has ended.
 */
#include "Sandforge/Stack/Piles/HiddenStackPlace.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/Piles/StackObject.h"

namespace Sandforge {

void HiddenStackPlace::Describe(Platform::TypeBuilder<HiddenStackPlace>& b) {
    b.Field("_height", &HiddenStackPlace::_height);
}

bool HiddenStackPlace::PutObject(StackObject* object) {
    // With a capacity of 5, a count of 5 still passes and becomes 6; only then is the next item
    // refused.
    if (object == nullptr || MaxCountStack < CurrentCountStack) return false;
    Run(Hide(object));
    CurrentCountStack = CurrentCountStack + 1;
    Stacks.push_back(object);
    return true;
}

void HiddenStackPlace::RemoveObject(StackObject* stackObject, bool isSorted) {
    if (stackObject != nullptr) stackObject->transform().SetPosition(StackPointOrSelf().Position());
    Stackable::RemoveObject(stackObject, isSorted);
}

Platform::Routine HiddenStackPlace::Hide(StackObject* item) {
    Platform::Transform& moved = item->transform();
    const glm::vec3 startPos = Detach(moved);
    while (item->isBusy) co_await Platform::NextFrame{};
    item->isBusy = true;

    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (double t = 0.0; !Platform::Time::Reached(t, _speedToPlace); t += DeltaTime()) {
        const float u = static_cast<float>(t / _speedToPlace);
        // The lift is scaled by u again below: with _height 2 and a curve value of 0.5 at u = 0.5,
        // the item rises 0.5 units above the straight line.
        const glm::vec3 aim = StackPointOrSelf().Position() + up * (_height * curve.Evaluate(u));
        moved.SetPosition(startPos + u * (aim - startPos));
        co_await Platform::NextFrame{};
    }
    moved.SetPosition(kParking);
    moved.SetParent(&transform());
    item->isBusy = false;
}

}  // namespace Sandforge
