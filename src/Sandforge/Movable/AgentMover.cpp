/*
 * Drives a navigation agent in two ways: Move turns the transform and pushes the agent by one
 * frame's step, while MoveToPos and StopMove only set a destination, whose end IsMoveEnd reports.
 * Speed and priority are not stored here but read from and written to the agent, so a speed set on
 * the agent elsewhere also applies to the next Move.
 */
#include "Sandforge/Movable/AgentMover.h"

#include <glm/geometric.hpp>

#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Navigation/NavMeshAgent.h"

namespace Sandforge {

namespace {
// Two vectors count as equal when they differ by less than this in length.
constexpr float kSameVector = 1e-5f;
}  // namespace

float AgentMover::MaxSpeed() const { return _navMeshAgent->Speed(); }

void AgentMover::SetMaxSpeed(float speed) { _navMeshAgent->SetSpeed(speed); }

int AgentMover::Priority() const { return _navMeshAgent->AvoidancePriority(); }

void AgentMover::SetPriority(int priority) { _navMeshAgent->SetAvoidancePriority(priority); }

// With a stopping distance of 0.5, the walk counts as ended once 0.6 or less remains.
bool AgentMover::IsMoveEnd() const {
    return _navMeshAgent->RemainingDistance() <= _navMeshAgent->StoppingDistance() + _correctDistance;
}

void AgentMover::Move(glm::vec3 direction) {
    // A vector this short has no usable heading, so it must not reach LookRotation.
    if (glm::length(direction) < kSameVector) return;
    const float deltaTime = _navMeshAgent->GetWorld().GetTime().DeltaTime();
    _transform->SetRotation(Platform::RotateTowards(_transform->Rotation(), Platform::LookRotation(direction),
                                                    _navMeshAgent->AngularSpeed() * deltaTime));
    // The step follows direction, not the rotation just set, so the carrier can move sideways
    // while still turning. At speed 5, a 0.02 s frame and a direction 0.5 long, it is 0.05 units.
    _navMeshAgent->Move(direction * (_navMeshAgent->Speed() * deltaTime));
}

void AgentMover::MoveToPos(glm::vec3 targetPosition) { _navMeshAgent->SetDestination(targetPosition); }

void AgentMover::StopMove() { _navMeshAgent->SetDestination(_navMeshAgent->transform().Position()); }

}  // namespace Sandforge
