#pragma once
// Moves a carrier with its navigation agent: one frame of steering along a direction (the
// player's joystick), or a destination the agent plans and walks to (computer carriers).
/// Refers to the agent and the transform it turns; owns neither. Both must outlive it.

#include <glm/vec3.hpp>

namespace Platform {
class NavMeshAgent;
class Transform;
}  // namespace Platform

namespace Sandforge {

class AgentMover {
public:
    /// Tolerance added to the agent's stopping distance when asking whether a walk has ended.
    static constexpr float kCorrectDistance = 0.1f;

    AgentMover(Platform::NavMeshAgent& agent, Platform::Transform& transform)
        : navMeshAgent_(&agent), _transform(&transform) {}

    float MaxSpeed() const;
    void SetMaxSpeed(float speed);
    int Priority() const;
    void SetPriority(int priority);
    /// The remaining distance is within the stopping distance plus the tolerance.
    bool IsMoveEnd() const;

    /// One frame along `direction` (its length scales the speed): turns toward it by at most
    /// the agent's angular speed and steps along the surface. A zero direction does nothing.
    void Move(glm::vec3 direction);
    void MoveToPos(glm::vec3 targetPosition);
    /// Makes the agent's own position its destination.
    void StopMove();

private:
    Platform::NavMeshAgent* navMeshAgent_;
    Platform::Transform* _transform;
};

}  // namespace Sandforge
