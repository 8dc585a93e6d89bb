#include "Autoplay/Walker.h"

#include <glm/geometric.hpp>

#include "Autoplay/JoystickHand.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Navigation/NavigationWorld.h"

namespace Autoplay {

namespace {
// A corner closer than this counts as reached: steer for the one after it.
constexpr float kCornerReached = 0.15f;
// Within this of the goal the thumb eases off, so the character does not overshoot it.
constexpr float kSlowDownWithin = 1.0f;

float Flat(glm::vec3 v) { return glm::length(glm::vec3(v.x, 0.0f, v.z)); }
}  // namespace

bool Walker::Reaches(glm::vec3 from, glm::vec3 to) {
    const int count = engine_.Navigation().FindPath(from, to, corners_.data(), kMaxCorners);
    return count > 0 && Flat(corners_[static_cast<std::size_t>(count - 1)] - to) < kCornerReached;
}

bool Walker::WalkTo(glm::vec3 from, glm::vec3 to, float within) {
    if (Flat(to - from) <= within) {
        hand_.Release();
        return true;
    }
    glm::vec3 next = to;
    const int count = engine_.Navigation().FindPath(from, to, corners_.data(), kMaxCorners);
    for (int i = 1; i < count; ++i) {
        next = corners_[static_cast<std::size_t>(i)];
        if (Flat(next - from) > kCornerReached) break;
    }
    const glm::vec3 way = next - from;
    const float left = Flat(to - from);
    hand_.Steer(glm::vec3(way.x, 0.0f, way.z), left < kSlowDownWithin ? 0.4f + 0.6f * left / kSlowDownWithin : 1.0f);
    return false;
}

}  // namespace Autoplay
