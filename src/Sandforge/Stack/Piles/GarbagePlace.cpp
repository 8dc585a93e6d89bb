/*
 * Sends an accepted item on a short, timed drop and then switches it off. The routine runs on the
 * bin's object, not the item's, and re-reads the stack point each frame.
 */
#include "Sandforge/Stack/Piles/GarbagePlace.h"

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/Piles/StackObject.h"

namespace Sandforge {

void GarbagePlace::Describe(Platform::TypeBuilder<GarbagePlace>& b) { b.Field("_moveTime", &GarbagePlace::_moveTime); }

bool GarbagePlace::PutObject(StackObject* object) {
    if (object == nullptr) return false;
    Platform::Transform& item = object->transform();
    item.SetParent(nullptr);
    Run(Drop(&item));
    return true;
}

Platform::Routine GarbagePlace::Drop(Platform::Transform* item) {
    const glm::vec3 start = item->Position();
    for (double t = 0.0; !Platform::Time::Reached(t, _moveTime); t += DeltaTime()) {
        // Moves by t / _moveTime world units, so at most one unit however far the point is.
        const glm::vec3 toPoint = StackPointOrSelf().Position() - start;
        const float distance = glm::length(toPoint);
        const float step = static_cast<float>(t / _moveTime);
        // With the point 4 units away, half of _moveTime moves the item 0.5 units, not 2. The
        // first branch stops it at a nearer point and also avoids dividing by a zero distance.
        item->SetPosition(step >= distance ? start + toPoint : start + toPoint * (step / distance));
        co_await Platform::NextFrame{};
    }
    item->gameObject().SetActive(false);
}

}  // namespace Sandforge
