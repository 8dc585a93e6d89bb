#pragma once
// A flat walkable site for the movement tests: a navigation surface, a main camera that
// looks down at the site from behind (tilted by kCameraPitch), and helpers for carriers
// with a navigation agent and for the player's movement with its joystick controller.

#include <glm/vec3.hpp>

#include "Platform/Navigation/NavMeshAgent.h"
#include "Sandforge/Core/NotifyController/StateGame.h"
#include "Sandforge/Movable/PlayerMove.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {

class MovementFixture : public StackFixture {
protected:
    static constexpr float kCameraPitch = 50.0f;  // degrees below the horizon
    static constexpr float kSpeed = 6.0f;
    static constexpr float kAngularSpeed = 360.0f;

    MovementFixture();

    /// An agent on its own object at `position`, facing +z.
    Platform::NavMeshAgent& Agent(const std::string& name, glm::vec3 position);
    /// The player's movement on an agent, with a joystick controller template to copy.
    Sandforge::PlayerMove& Player(glm::vec3 position = glm::vec3(0.0f));
    void Publish(Sandforge::StateGame id);
    void PressKey(Platform::Key key) { engine.GetInput().KeyDown(key); }
    void ReleaseKey(Platform::Key key) { engine.GetInput().KeyUp(key); }
    glm::vec3 PlayerPosition() const { return playerAgent->transform().Position(); }

    Platform::GameObject* joystickTemplate = nullptr;
    Platform::NavMeshAgent* playerAgent = nullptr;
};

}  // namespace SandforgeTest
