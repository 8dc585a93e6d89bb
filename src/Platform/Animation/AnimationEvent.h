#pragma once
// A moment in an animation clip at which a named operation of the animated object runs
// (the pickaxe's moment of impact): every component on the animator's object whose
// registered type has a method of that name (TypeBuilder::Method) is called.

#include <string>

#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

struct AnimationEvent {
    /// Seconds from the start of the clip.
    float time = 0.0f;
    /// The registered method to call, e.g. "GetResources".
    std::string function;

    static void Describe(TypeBuilder<AnimationEvent>& b);
};

}  // namespace Platform
