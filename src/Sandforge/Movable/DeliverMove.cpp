/*
 * Builds the mover of a computer-driven carrier and switches its agent between a slow and a
 * default speed. Start must run before SetDefaultSpeed, because the default is 0 until it is read
 * from the agent there.
 */
#include "Sandforge/Movable/DeliverMove.h"

#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void DeliverMove::Describe(Platform::TypeBuilder<DeliverMove>& b) {
    b.Field("_agent", &DeliverMove::_agent).Field("_slowSpeed", &DeliverMove::_slowSpeed);
    b.Value("_defaultSpeed", &DeliverMove::_defaultSpeed);
}

void DeliverMove::Start() {
    Platform::NavMeshAgent* agent = _agent.Get();
    // Without an agent the mover is never built, so Mover() stays null.
    if (agent == nullptr) return;
    mover_.emplace(*agent, transform());
    // Taken once: later upgrades of the agent's speed do not change it.
    _defaultSpeed = agent->Speed();
}

glm::vec3 DeliverMove::GetDir() const {
    const Platform::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->Velocity() : glm::vec3(0.0f);
}

void DeliverMove::SetSlowSpeed() {
    // Sets the agent's one speed value, which AgentMover::MaxSpeed reads as well.
    if (Platform::NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(_slowSpeed);
}

void DeliverMove::SetDefaultSpeed() {
    if (Platform::NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(_defaultSpeed);
}

}  // namespace Sandforge
