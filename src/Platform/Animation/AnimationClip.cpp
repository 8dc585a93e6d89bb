/*
 * Registers a clip's four fields by name; the clip's events are themselves a described type,
 * listed under "events".
 */
#include "Platform/Animation/AnimationClip.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void AnimationClip::Describe(TypeBuilder<AnimationClip>& b) {
    b.Field("name", &AnimationClip::name)
        .Field("duration", &AnimationClip::duration)
        .Field("loop", &AnimationClip::loop)
        .Field("events", &AnimationClip::events);
}

}  // namespace Platform
