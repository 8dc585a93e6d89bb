/*
 * Turns time into a camera offset, in two phases told apart by the sign of settling_. While it is
 * negative, Update advances age_ and applies what Drifted gives. START_GAME freezes the drifted
 * offset of that moment in from_, and from then on Update blends it into play_ and finally
 * disables the component. Start has to capture play_ before its closing Update call, which already
 * overwrites the camera's offset.
 */
#include "Sandforge/UI/TitleCameraDrift.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

namespace {

constexpr float kStill = 2.0f;   // seconds without sway
constexpr float kGrowIn = 8.0f;  // seconds

}  // namespace

void TitleCameraDrift::Describe(Platform::TypeBuilder<TitleCameraDrift>& b) {
    b.Field("_swing", &TitleCameraDrift::_swing)
        .Range(0, 90)
        .Field("_period", &TitleCameraDrift::_period)
        .Range(1, 1000)
        .Field("_pullBack", &TitleCameraDrift::_pullBack)
        .Range(0.5, 4)
        .Field("_settle", &TitleCameraDrift::_settle)
        .Range(0, 10);
}

void TitleCameraDrift::Start() {
    follow_.Reset(gameObject().GetComponent<Platform::FollowCamera>());
    if (const Platform::FollowCamera* follow = follow_.Get()) play_ = follow->Offset();
    Lifetime().Add(GetWorld().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        // A repeated START_GAME is ignored, so a glide under way is not begun again.
        if (message.ID() != StateGame::START_GAME || settling_ >= 0.0f) return;
        settling_ = 0.0f;
        from_ = Drifted();
    }));
    Update();
}

glm::vec3 TitleCameraDrift::Drifted() const {
    // The drift waits a moment, then grows in over a few seconds: a player who starts at
    // once finds the camera (and with it the joystick's forward) exactly where play has it.
    const float growIn = std::clamp((static_cast<float>(age_) - kStill) / kGrowIn, 0.0f, 1.0f);
    // At 6 s growIn is 0.5, so the swing has a quarter of its full size; before 2 s it is 0 and
    // cancels the sine.
    const float sway = growIn * growIn *
                       std::sin(
                           static_cast<float>(glm::two_pi<double>() * (age_ - kStill) / static_cast<double>(_period)));
    const glm::quat turn = glm::angleAxis(glm::radians(_swing * sway), glm::vec3(0.0f, 1.0f, 0.0f));
    return turn * (play_ * (1.0f + (_pullBack - 1.0f) * growIn * growIn));
}

void TitleCameraDrift::Update() {
    Platform::FollowCamera* follow = follow_.Get();
    if (follow == nullptr) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    if (settling_ < 0.0f) {
        age_ += dt;
        follow->SetOffset(Drifted());
        return;
    }
    settling_ += dt;
    // Without a settle time t is 1 at once, which also avoids dividing by zero.
    const float t = _settle > 0.0f ? std::min(1.0f, settling_ / _settle) : 1.0f;
    // Eases both ends: a quarter of the time covers about 0.16 of the distance.
    const float eased = t * t * (3.0f - 2.0f * t);
    follow->SetOffset(glm::mix(from_, play_, eased));
    if (t >= 1.0f) SetEnabled(false);
}

}  // namespace Sandforge
