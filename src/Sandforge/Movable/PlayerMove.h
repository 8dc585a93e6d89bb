#pragma once
// The player's movement: after the start message it walks the character by the on-screen
// joystick, relative to the camera, while the screen is held; when it is not, the reported
// direction fades out over a short time (the character itself stops at once). The stop
// message ends the movement for good.
/// Owns the held-screen tracker and the per-frame movement subscription; the fade-out
/// routines belong to the player's object and end with it.

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Core/PlayerInput/PlayerInput.h"
#include "Sandforge/Movable/AgentMover.h"
#include "Sandforge/Movable/JoystickController.h"
#include "Sandforge/Movable/Movable.h"

namespace Platform {
class Camera;
class NavMeshAgent;
}  // namespace Platform

namespace Sandforge {

class PlayerMove final : public Movable {
public:
    /// Seconds one fade-out of the reported direction takes.
    static constexpr float kTimeForSpeedDown = 0.15f;

    /// Makes a copy of the joystick controller and starts the per-frame movement.
    void InitMover();
    /// Ends the per-frame movement for good and switches the configured joystick object off.
    void DisableMove();

    /// The last movement direction (world units, at most 1 long).
    glm::vec3 GetDir() const override { return dir_; }
    void SetSlowSpeed() override;
    void SetDefaultSpeed() override;

    /// The joystick being read: the copy made by the last InitMover; null before.
    Platform::Joystick* CurrentJoystick() const { return _joystick.Get(); }

    void Start() override;
    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<PlayerMove>& b);

private:
    void Running();
    void Move();
    Platform::Routine SmoothSpeedDown();

    Platform::Ref<Platform::NavMeshAgent> _agent;
    float _slowSpeed = 5.0f;
    float _defaultSpeed = 0.0f;
    std::unique_ptr<PlayerInput> input_;
    std::optional<AgentMover> mover_;
    Platform::Ref<Platform::Camera> _camera;
    Platform::Ref<Platform::Joystick> _joystick;
    glm::vec3 dir_{0.0f};
    Platform::Ref<JoystickController> _joystickController;
    Platform::SubscriptionBag compositeDisposable_;
    Platform::Subscription speedCoroutine_;
};

}  // namespace Sandforge
