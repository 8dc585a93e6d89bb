/*
 * Start caches the transform and launches the Move routine, which shifts the object part of the
 * way to the point, waits for the next frame and repeats without end.
 */
#include "Sandforge/Movable/MoveStack.h"

#include <algorithm>

#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void MoveStack::Describe(Platform::TypeBuilder<MoveStack>& b) {
    b.Field("_point", &MoveStack::_point).Field("_speed", &MoveStack::_speed);
}

void MoveStack::Start() {
    // Must be set before the routine starts, because Move uses it unchecked.
    _transform = &transform();
    GetWorld().Ticker().StartRoutine(Move(), &gameObject());
}

Platform::Routine MoveStack::Move() {
    const Platform::Time& time = GetWorld().GetTime();
    for (;;) {
        if (const Platform::Transform* point = _point.Get()) {
            const glm::vec3 p = _transform->Position();
            // Clamped: on a long frame the object reaches the point instead of overshooting it.
            const float factor = std::min(_speed * time.DeltaTime(), 1.0f);
            // At speed 20 and a 0.02 s frame the factor is 0.4, so a gap of 10 shrinks to 6. From
            // 0.05 s on, the factor is 1.
            _transform->SetPosition(p + (point->Position() - p) * factor);
        }
        // Waits even when no point is set; inside the if, the loop would then spin forever within
        // one frame.
        co_await Platform::NextFrame{};
    }
}

}  // namespace Sandforge
