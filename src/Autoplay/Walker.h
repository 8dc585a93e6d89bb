#pragma once
// The built-in player's way of getting somewhere: each frame it asks the navigation for
// the path from where the character stands and steers toward that path's next corner.
/// Allocates nothing per frame; the path is recomputed every frame, so moved obstacles
/// and a pushed character are followed.

#include <array>

#include <glm/vec3.hpp>

namespace Platform {
class Engine;
}

namespace Autoplay {

class JoystickHand;

class Walker {
public:
    Walker(Platform::Engine& engine, JoystickHand& hand) : engine_(engine), hand_(hand) {}

    /// One frame of the walk from `from` to `to`. True, with the thumb lifted, once within
    /// `within` of `to` (on the ground plane).
    bool WalkTo(glm::vec3 from, glm::vec3 to, float within);
    /// The navigation path from `from` ends at `to` itself, not short of it.
    bool Reaches(glm::vec3 from, glm::vec3 to);

private:
    static constexpr int kMaxCorners = 16;

    Platform::Engine& engine_;
    JoystickHand& hand_;
    std::array<glm::vec3, kMaxCorners> corners_{};
};

}  // namespace Autoplay
