/*
 * Registers a transition's end states, conditions and exit time. States are given by name and
 * become indices when the animator resolves them.
 */
#include "Platform/Animation/AnimatorTransition.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& b) {
    b.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime);
}

}  // namespace Platform
