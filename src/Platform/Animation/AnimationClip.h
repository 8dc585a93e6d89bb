#pragma once
// One animation as the animator sees it: a named length of time, played once or looped,
// with timed events. It holds no poses: the renderer poses a model from the clip's name
// and the animator's normalized time.

#include <string>
#include <vector>

#include "Platform/Animation/AnimationEvent.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

struct AnimationClip {
    std::string name;
    /// Seconds; a clip of zero length counts as finished as soon as it plays.
    float duration = 1.0f;
    bool loop = false;
    /// In any order; each fires once per play of the clip, or once per cycle when looping.
    std::vector<AnimationEvent> events;

    static void Describe(TypeBuilder<AnimationClip>& b);
};

}  // namespace Platform
