#pragma once
// A camera's view and projection at one moment together with the screen's size: what takes
// a world point to the screen. The label layout asks its camera for one a frame and projects
// all of that frame's labels and widgets with it.
/// A value: it does not follow the camera; Camera::Projection() gives the current one.

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Platform {

struct ScreenProjection {
    glm::mat4 viewProjection{1.0f};
    glm::vec2 screen{0.0f};

    /// Pixels from the bottom-left corner in x and y; z is the distance in front of the
    /// camera along its forward axis (negative behind it, where x and y are mirrored).
    glm::vec3 Project(glm::vec3 world) const {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        // clip.w is the distance along the forward axis; keep a point on the camera plane finite.
        constexpr float kTiny = 1e-6f;
        const float w = std::abs(clip.w) < kTiny ? std::copysign(kTiny, clip.w) : clip.w;
        return {(clip.x / w * 0.5f + 0.5f) * screen.x, (clip.y / w * 0.5f + 0.5f) * screen.y, clip.w};
    }
};

}  // namespace Platform
