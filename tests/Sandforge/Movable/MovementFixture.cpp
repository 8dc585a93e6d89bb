/*
 * Sets up a world for movement tests, with ground to navigate on, a pitched main camera and agents
 * of known speed. The constructor lays the ground and runs a frame before a test can add agents.
 * Player builds on Agent and connects a joystick controller and the agent to PlayerMove, while
 * Publish sends a game state over the engine's bus.
 */
#include "Sandforge/Movable/MovementFixture.h"

#include <glm/gtc/quaternion.hpp>

#include "Platform/Graphics/Camera.h"
#include "Platform/Navigation/NavMeshSurface.h"
#include "Platform/UI/Joystick.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Movable/JoystickController.h"

namespace SandforgeTest {

MovementFixture::MovementFixture() {
    Object("Ground").AddComponent<Platform::NavMeshSurface>()->SetSize({40.0f, 40.0f});
    Platform::GameObject& camera = Object("Camera", glm::vec3(0.0f, 10.0f, -10.0f));
    camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(kCameraPitch), glm::vec3(1.0f, 0.0f, 0.0f)));
    camera.AddComponent<Platform::Camera>()->SetMain(true);
    Frames(1);
}

Platform::NavMeshAgent& MovementFixture::Agent(const std::string& name, glm::vec3 position) {
    Platform::NavMeshAgent& agent = *Object(name, position).AddComponent<Platform::NavMeshAgent>();
    agent.SetSpeed(kSpeed);
    agent.SetAngularSpeed(kAngularSpeed);
    return agent;
}

Sandforge::PlayerMove& MovementFixture::Player(glm::vec3 position) {
    // The joystick object and the agent are kept in members for the tests; a second call would
    // replace both pointers.
    joystickTemplate = &Object("JoystickController");
    auto& joystick = *joystickTemplate->AddComponent<Platform::Joystick>();
    auto& controller = *joystickTemplate->AddComponent<Sandforge::JoystickController>();
    SetField(controller, "_joystick", Platform::Ref<Platform::Joystick>(&joystick));

    playerAgent = &Agent("Player", position);
    auto& move = *playerAgent->gameObject().AddComponent<Sandforge::PlayerMove>();
    SetField(move, "_agent", Platform::Ref<Platform::NavMeshAgent>(playerAgent));
    SetField(move, "_joystickController", Platform::Ref<Sandforge::JoystickController>(&controller));
    // The fields are set before these frames, so the components start with their references in
    // place.
    Frames(2);
    return move;
}

void MovementFixture::Publish(Sandforge::StateGame id) { engine.Bus().Publish(Sandforge::MessageService(nullptr, id)); }

}  // namespace SandforgeTest
