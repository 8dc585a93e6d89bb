#pragma once
// A little life for things that stand still: its object turns about the world's up axis
// (a factory's product sign) and swells and shrinks in a slow breath (the PLAY button),
// round the scale it had when it started.
/// Presentation only; game state never depends on it.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class IdleMotion final : public Platform::Component {
public:
    void Start() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<IdleMotion>& b);

private:
    float _turnSpeed = 0.0f;        // degrees per second
    float _breathPeriod = 1.2f;     // seconds
    float _breathAmplitude = 0.0f;  // share of the rest scale
    glm::vec3 rest_{1.0f};
    double age_ = 0.0;
};

}  // namespace Sandforge
