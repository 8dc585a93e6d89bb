/*
 * Enters the carriers and their helper components in the type registry under string names. Deliver
 * goes in as an abstract type, and the player, worker, buyer and courier carriers name it as their
 * base. The animator controller and the ray look-ahead stand directly on Component.
 */
#include "Sandforge/Delivers/RegisterDeliversTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Delivers/BuyerAI.h"
#include "Sandforge/Delivers/DeliverAnimatorController.h"
#include "Sandforge/Delivers/DeliverCourierAI.h"
#include "Sandforge/Delivers/DeliverWorkerAI.h"
#include "Sandforge/Delivers/PlayerDeliver.h"
#include "Sandforge/Delivers/RaycastPlayer.h"

namespace Sandforge {

void RegisterDeliversTypes(Platform::TypeRegistry& registry) {
    // Kept ahead of the four carriers that name it as their base.
    registry.RegisterAbstract<Deliver, Platform::Component>("Deliver");
    registry.RegisterComponent<PlayerDeliver, Deliver>("PlayerDeliver");
    registry.RegisterComponent<DeliverWorkerAI, Deliver>("DeliverWorkerAI");
    registry.RegisterComponent<BuyerAI, Deliver>("BuyerAI");
    registry.RegisterComponent<DeliverCourierAI, Deliver>("DeliverCourierAI");
    registry.RegisterComponent<DeliverAnimatorController, Platform::Component>("DeliverAnimatorController");
    registry.RegisterComponent<RaycastPlayer, Platform::Component>("RaycastPlayer");
}

}  // namespace Sandforge
