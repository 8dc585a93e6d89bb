#pragma once
// A state of an animator's state machine: a name and the clip it plays. The first state
// of an animator is where it starts and where it returns each time it is enabled.

#include <string>

#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

struct AnimatorState {
    std::string name;
    /// The name of one of the animator's clips; empty for a state that plays nothing.
    std::string clip;
    /// Playback rate; negative values count as 0 (clips do not play backwards).
    float speed = 1.0f;

    static void Describe(TypeBuilder<AnimatorState>& b);
};

}  // namespace Platform
