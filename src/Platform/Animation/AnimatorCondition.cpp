/*
 * Registers the parameter name, test mode and threshold of a condition, which Animator::Resolve
 * turns into an indexed test.
 */
#include "Platform/Animation/AnimatorCondition.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& b) {
    b.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

}  // namespace Platform
