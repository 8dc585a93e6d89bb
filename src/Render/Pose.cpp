#include "Render/Pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Platform/Animation/Animator.h"

namespace Render {
namespace {

using Platform::Animator;

constexpr int kSpeed = Animator::StringToHash("Speed");
constexpr int kHold = Animator::StringToHash("Hold");
constexpr int kVacuum = Animator::StringToHash("Vacuum");
constexpr int kHitClip = Animator::StringToHash("Hit");
constexpr int kHoldClip = Animator::StringToHash("Hold");
constexpr int kVacuumClip = Animator::StringToHash("Vacuum");
constexpr int kWalkClip = Animator::StringToHash("Speed");
constexpr double kStridesPerSecond = 1.6;

}  // namespace

Pose Pose::Of(const Animator* animator, double seconds) {
    Pose pose;
    pose.seconds = static_cast<float>(std::fmod(seconds, 3600.0));
    pose.phase = static_cast<float>(std::fmod(seconds * kStridesPerSecond, 1.0)) * glm::two_pi<float>();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) return pose;
    const int clip = animator->CurrentClipHash();
    // The player's speed is the joystick's tilt (at most 1); others report metres per second.
    pose.walk = std::clamp(animator->GetFloat(kSpeed), 0.0f, 1.0f);
    pose.hold = animator->GetBool(kHold) || clip == kHoldClip ? 1.0f : 0.0f;
    pose.vacuum = animator->GetBool(kVacuum) || clip == kVacuumClip ? 1.0f : 0.0f;
    if (clip == kHitClip) pose.swing = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
    // A looping walk clip sets the stride's pace and phase, so walkers do not step in time.
    if (clip == kWalkClip) pose.phase = animator->NormalizedTime() * glm::two_pi<float>();
    return pose;
}

}  // namespace Render
