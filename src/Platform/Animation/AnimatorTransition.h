#pragma once
// A way from one animator state to another: it fires when all its conditions hold and,
// if it has an exit time, once the state has played that far. A transition needs at
// least one condition or an exit time.

#include <string>
#include <vector>

#include "Platform/Animation/AnimatorCondition.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

struct AnimatorTransition {
    /// The state it leaves; empty for "any state" (tested first, and never into the state
    /// that is already playing: a transition from that state to itself restarts it).
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalized time of the state (1 = the end of the clip's first play).
    float exitTime = 1.0f;

    static void Describe(TypeBuilder<AnimatorTransition>& b);
};

}  // namespace Platform
