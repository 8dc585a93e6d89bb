/*
 * Enters the movement components in the type registry, each with its base type and a name. Movable
 * has pure virtual methods, so it is entered as abstract, ahead of the two components that give it
 * as their base.
 */
#include "Sandforge/Movable/RegisterMovableTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Movable/DeliverMove.h"
#include "Sandforge/Movable/JoystickController.h"
#include "Sandforge/Movable/MoveStack.h"
#include "Sandforge/Movable/PlayerMove.h"

namespace Sandforge {

void RegisterMovableTypes(Platform::TypeRegistry& registry) {
    registry.RegisterAbstract<Movable, Platform::Component>("Movable");
    registry.RegisterComponent<DeliverMove, Movable>("DeliverMove");
    registry.RegisterComponent<PlayerMove, Movable>("PlayerMove");
    registry.RegisterComponent<MoveStack, Platform::Component>("MoveStack");
    registry.RegisterComponent<JoystickController, Platform::Component>("JoystickController");
}

}  // namespace Sandforge
