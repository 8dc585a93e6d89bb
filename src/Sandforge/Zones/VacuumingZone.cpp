/*
 * Turns the trigger events of the zone's own object into one flag on the carrier, InVacuumZone.
 * Start subscribes to enter and exit for the component's lifetime, and colliders whose object has
 * no Deliver are ignored.
 */
#include "Sandforge/Zones/VacuumingZone.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Sandforge/Delivers/Deliver.h"

namespace Sandforge {

void VacuumingZone::Start() {
    Platform::PhysicsWorld& physics = GetWorld().Physics();
    Lifetime().Add(physics.OnTriggerEnter(gameObject(), [this](Platform::Collider& other) {
        if (Deliver* deliver = DeliverOf(other)) SetSlowSpeed(*deliver);
    }));
    Lifetime().Add(physics.OnTriggerExit(gameObject(), [this](Platform::Collider& other) {
        if (Deliver* deliver = DeliverOf(other)) SetDefSpeed(*deliver);
    }));
}

Deliver* VacuumingZone::DeliverOf(Platform::Collider& other) { return other.gameObject().GetComponent<Deliver>(); }

void VacuumingZone::SetSlowSpeed(Deliver& deliver) {
    // A carrier without a hand stack counts as empty-handed. With items in hand the flag is left
    // as it was, not cleared.
    const Stackable* hands = deliver.HandStack();
    if (hands == nullptr || hands->CurrentCountStack <= 0) deliver.InVacuumZone = true;
}

void VacuumingZone::SetDefSpeed(Deliver& deliver) { deliver.InVacuumZone = false; }

}  // namespace Sandforge
