#pragma once
// A hand pointer for promotional recordings: it eases after the finger (or mouse) on the
// screen-space HUD and rests just beyond the lower right corner. No game logic depends on it.
/// It grows to 1.1 times its size between a release and the next press and leans from 35
/// degrees at the bottom-left corner to -15 at the top-right. Positions are pixels from the
/// bottom-left corner; times are real seconds, unaffected by the game speed.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Subscription.h"

namespace Sandforge {

class MarketingHand final : public Platform::Component {
public:
    void Start() override;
    void Update() override;

private:
    /// The press pulse: the normal size once the hand has stopped moving.
    Platform::Routine ScalerDelay();
    void Follow(glm::vec3 pointer, float dt);

    glm::vec3 defaultPos_{5000.0f, -5000.0f, 0.0f};
    glm::vec3 _target{0.0f};
    /// Easing rate of the position, per second.
    float _speed = 10.0f;
    glm::vec3 defaultScale_{1.0f};
    /// Seconds.
    float delayMax_ = 2.0f;
    float currentDelay_ = 0.0f;
    bool canScale_ = false;
    Platform::Subscription scaler_;
    glm::vec3 lastPos_{0.0f};
    glm::vec3 p_{0.0f};
};

}  // namespace Sandforge
