/*
 * Drives a navigation agent in two ways. Move turns the transform and steps the agent directly, so
 * it has to be called in every frame of steering. MoveToPos hands the agent a destination once,
 * and IsMoveEnd then tells when the walk is over. Speed and priority are kept in the agent, not
 * here.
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

float AgentMover::MaxSpeed() const { return navMeshAgent_->Speed(); }

void AgentMover::SetMaxSpeed(float speed) { navMeshAgent_->SetSpeed(speed); }

int AgentMover::Priority() const { return navMeshAgent_->AvoidancePriority(); }

void AgentMover::SetPriority(int priority) { navMeshAgent_->SetAvoidancePriority(priority); }

bool AgentMover::IsMoveEnd() const {
    // With a stopping distance of 0.5, the walk counts as ended at 0.6 or less.
    return navMeshAgent_->RemainingDistance() <= navMeshAgent_->StoppingDistance() + kCorrectDistance;
}

void AgentMover::Move(glm::vec3 direction) {
    // A vector without length gives no direction to look along, so it must not reach LookRotation.
    if (glm::length(direction) < kSameVector) return;
    const float deltaTime = navMeshAgent_->GetWorld().GetTime().DeltaTime();
    _transform->SetRotation(Platform::RotateTowards(_transform->Rotation(), Platform::LookRotation(direction),
                                                    navMeshAgent_->AngularSpeed() * deltaTime));
    // At speed 4 and a frame of 0.02 seconds, a direction of length 0.5 steps 0.04 units.
    navMeshAgent_->Move(direction * (navMeshAgent_->Speed() * deltaTime));
}

void AgentMover::MoveToPos(glm::vec3 targetPosition) { navMeshAgent_->SetDestination(targetPosition); }

void AgentMover::StopMove() { navMeshAgent_->SetDestination(navMeshAgent_->transform().Position()); }

}  // namespace Sandforge
