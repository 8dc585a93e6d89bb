#pragma once
// The movement of the computer-driven carriers: they walk only to destinations, through
// Mover(); the animation reads the agent's velocity.
/// Mover() is null until the component starts; callers that may run earlier check it.

#include <optional>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Movable/AgentMover.h"
#include "Sandforge/Movable/Movable.h"

namespace Platform {
class NavMeshAgent;
}  // namespace Platform

namespace Sandforge {

class DeliverMove final : public Movable {
public:
    AgentMover* Mover() { return mover_ ? &*mover_ : nullptr; }

    /// The agent's velocity, world units per second.
    glm::vec3 GetDir() const override;
    void SetSlowSpeed() override;
    void SetDefaultSpeed() override;

    void Start() override;

    static void Describe(Platform::TypeBuilder<DeliverMove>& b);

private:
    Platform::Ref<Platform::NavMeshAgent> _agent;
    float _slowSpeed = 4.0f;
    float _defaultSpeed = 0.0f;
    std::optional<AgentMover> mover_;
};

}  // namespace Sandforge
