/*
 * Keeps an agent's tuning and its current destination, and hands the work on the mesh to the
 * navigation world. Enabling adds the agent to that world; disabling or destroying it takes it out
 * again. Every call into the world is guarded by world_, which is null while the agent has not
 * been taken in, so setters then only store their value. SetDestination plans nothing itself: it
 * records the target and leaves the agent Waiting for the world to request a path.
 */
#include "Platform/Navigation/NavMeshAgent.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& b) {
    b.Field("speed", &NavMeshAgent::speed_)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
        .Field("acceleration", &NavMeshAgent::acceleration_)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
        .Field("radius", &NavMeshAgent::radius_)
        .Range(0, 10)
        .Field("height", &NavMeshAgent::height_)
        .Range(0, 10)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority_);
    b.Value("RemainingDistance", [](const NavMeshAgent& a) { return a.RemainingDistance(); })
        .Value("IsOnNavMesh", [](const NavMeshAgent& a) { return a.IsOnNavMesh(); })
        .Value("IsStopped", &NavMeshAgent::stopped_);
}

NavMeshAgent::~NavMeshAgent() {
    if (world_ != nullptr) world_->RemoveAgent(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = speed;
    ApplyParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = acceleration;
    ApplyParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    radius_ = radius;
    ApplyParameters();
}

void NavMeshAgent::SetHeight(float height) {
    height_ = height;
    ApplyParameters();
}

void NavMeshAgent::SetAvoidancePriority(int priority) {
    // Out-of-range priorities are pulled to the nearest end: 150 becomes 99 and -5 becomes 0.
    avoidancePriority_ = std::clamp(priority, 0, 99);
    ApplyParameters();
}

void NavMeshAgent::ApplyParameters() {
    if (world_ != nullptr) world_->ApplyParameters(*this);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    if (world_ == nullptr || !world_->AcceptsDestination(target)) return false;
    // Asking again for the same point keeps the path being walked.
    if (state_ != PathState::None && glm::distance(target, destination_) < kSameDestination) return true;
    destination_ = target;
    state_ = PathState::Waiting;
    // The straight distance stands in until a path is known. Clearing the flag matters as much:
    // left set from an earlier path, it would make RemainingDistance ask the world to measure that
    // path instead of returning this value.
    remaining_ = glm::distance(transform().Position(), target);
    remainingIsLowerBound_ = false;
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    return remainingIsLowerBound_ && world_ != nullptr ? world_->PathRemaining(*this) : remaining_;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    // The order of the tests matters: PlaceAgent runs only after the surface check passed, so a
    // refused position leaves the agent where it was.
    return world_ != nullptr && world_->IsNearSurface(position) && world_->PlaceAgent(*this, position);
}

void NavMeshAgent::Move(glm::vec3 offset) {
    if (world_ != nullptr) world_->MoveAgent(*this, offset);
}

void NavMeshAgent::OnEnable() { GetWorld().Navigation().AddAgent(*this); }

void NavMeshAgent::OnDisable() {
    if (world_ != nullptr) world_->RemoveAgent(*this);
}

}  // namespace Platform
