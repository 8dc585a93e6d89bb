/*
 * Sets the same rotation anew each frame, because a turn of the parent would otherwise carry the
 * icon along.
 */
#include "Sandforge/Presentation/CourierIconMove.h"

#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Sandforge {

void CourierIconMove::Start() {
    _transform = &transform();
    Lifetime().Add(GetWorld().Ticker().EveryFrame(
        [this] { _transform->SetRotation(Platform::LookRotation(glm::vec3(0.0f, 0.0f, 1.0f))); }));
}

}  // namespace Sandforge
