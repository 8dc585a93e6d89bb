#pragma once
// One test of a transition on an animator parameter, named as the game names it
// ("Speed", "Hold", "Hit"); the parameter is matched by its Animator::StringToHash.

#include <string>

#include "Platform/Animation/AnimatorConditionMode.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    /// For Greater and Less: the float is compared strictly with this.
    float threshold = 0.0f;

    static void Describe(TypeBuilder<AnimatorCondition>& b);
};

}  // namespace Platform
