/*
 * Registers an event's time and the method name the animator looks up.
 */
#include "Platform/Animation/AnimationEvent.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& b) {
    b.Field("time", &AnimationEvent::time).Field("function", &AnimationEvent::function);
}

}  // namespace Platform
