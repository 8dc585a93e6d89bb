#pragma once
// A carrier's movement as its animation sees it: the current movement vector, and the two
// speed settings that scene bindings may switch between.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"

namespace Sandforge {

class Movable : public Platform::Component {
public:
    /// The movement vector, world units; its length drives the run animation.
    virtual glm::vec3 GetDir() const = 0;
    virtual void SetSlowSpeed() = 0;
    virtual void SetDefaultSpeed() = 0;
};

}  // namespace Sandforge
