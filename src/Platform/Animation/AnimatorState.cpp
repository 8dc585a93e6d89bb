/*
 * Registers a state's name, clip and speed; the clip is referred to by name.
 */
#include "Platform/Animation/AnimatorState.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void AnimatorState::Describe(TypeBuilder<AnimatorState>& b) {
    b.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("speed", &AnimatorState::speed);
}

}  // namespace Platform
