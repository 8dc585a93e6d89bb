#include "Sandforge/Movable/PlayerMove.h"

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void PlayerMove::Describe(Platform::TypeBuilder<PlayerMove>& b) {
    b.Field("_agent", &PlayerMove::_agent)
        .Field("_slowSpeed", &PlayerMove::_slowSpeed)
        .Field("_joystickController", &PlayerMove::_joystickController);
    b.Value("IsPressed", [](const PlayerMove& m) {
         return m.input_ != nullptr && m.input_->IsPressed().Value();
     }).Value("Speed", [](const PlayerMove& m) { return glm::length(m.dir_); });
}

void PlayerMove::Start() {
    Platform::World& world = GetWorld();
    input_ = std::make_unique<PlayerInput>(gameObject());
    _camera.Reset(Platform::Camera::Main(world));
    Lifetime().Add(world.Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() == StateGame::START_GAME) InitMover();
        if (message.ID() == StateGame::STOP_GAME) DisableMove();
    }));
}

void PlayerMove::OnDisable() { speedCoroutine_.Dispose(); }

void PlayerMove::InitMover() {
    if (const JoystickController* controller = _joystickController.Get()) {
        Platform::GameObject& copy = Platform::Instantiate(controller->gameObject(), nullptr);
        // The stop message switches the configured object off; when that is a template shared
        // by later levels, their copies must still show a joystick.
        if (!copy.ActiveSelf()) copy.SetActive(true);
        const JoystickController* copied = copy.GetComponent<JoystickController>();
        _joystick.Reset(copied != nullptr ? copied->Joystick() : nullptr);
    }
    if (Platform::NavMeshAgent* agent = _agent.Get()) mover_.emplace(*agent, transform());
    // A disposed bag (after the stop message) refuses the subscription: the player stays stopped.
    if (compositeDisposable_.Count() == 0)
        compositeDisposable_.Add(GetWorld().Ticker().EveryFrame([this] { Running(); }));
}

void PlayerMove::DisableMove() {
    compositeDisposable_.Dispose();
    if (JoystickController* controller = _joystickController.Get()) controller->gameObject().SetActive(false);
}

void PlayerMove::Running() {
    if (input_->IsPressed()) {
        Move();
        return;
    }
    // The handle stored before is overwritten; its routine runs on to its end.
    speedCoroutine_ = GetWorld().Ticker().StartRoutine(SmoothSpeedDown(), &gameObject(), true);
}

void PlayerMove::Move() {
    const Platform::Joystick* joystick = _joystick.Get();
    const Platform::Camera* camera = _camera.Get();
    if (joystick == nullptr || camera == nullptr || !mover_) return;
    const glm::vec3 world = camera->transform().Rotation() *
                            glm::vec3(joystick->Horizontal(), 0.0f, joystick->Vertical());
    // Not renormalised: under a camera tilted down by a, full forward tilt walks at cos a.
    dir_ = glm::vec3(world.x, 0.0f, world.z);
    mover_->Move(dir_);
}

Platform::Routine PlayerMove::SmoothSpeedDown() {
    const Platform::Time& time = GetWorld().GetTime();
    const glm::vec3 start = dir_;
    for (double i = 0.0; !Platform::Time::Reached(i, kTimeForSpeedDown); i += time.DeltaTime()) {
        const float length = glm::length(start);
        const float step = static_cast<float>(i / kTimeForSpeedDown);
        dir_ = length <= step ? glm::vec3(0.0f) : start - start * (step / length);
        co_await Platform::NextFrame{};
    }
    speedCoroutine_.Dispose();  // the newest fade-out, not necessarily this one
}

void PlayerMove::SetSlowSpeed() {
    Platform::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr) return;
    _defaultSpeed = agent->Speed();
    agent->SetSpeed(_slowSpeed);
}

void PlayerMove::SetDefaultSpeed() {
    if (Platform::NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(_defaultSpeed);
}

}  // namespace Sandforge
