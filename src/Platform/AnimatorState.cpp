/*
 * Registers the name, clip name and playback speed of a state as fields.
 */
#include "Platform/AnimatorState.h"

#include "Platform/TypeBuilder.h"

namespace Platform {

void AnimatorState::Describe(TypeBuilder<AnimatorState>& b) {
    b.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("speed", &AnimatorState::speed);
}

}  // namespace Platform
