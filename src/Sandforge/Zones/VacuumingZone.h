#pragma once
// A trigger volume that marks carriers entering it with empty hands as vacuuming: they swap
// faster and show their vacuum gear until they leave. Filling the hands inside changes
// nothing, and entering with full hands never vacuums until the carrier enters anew.

#include "Platform/Core/Component.h"

namespace Platform {
class Collider;
}

namespace Sandforge {

class Deliver;

class VacuumingZone final : public Platform::Component {
public:
    void SetSlowSpeed(Deliver& deliver);
    void SetDefSpeed(Deliver& deliver);

    void Start() override;

private:
    static Deliver* DeliverOf(Platform::Collider& other);
};

}  // namespace Sandforge
