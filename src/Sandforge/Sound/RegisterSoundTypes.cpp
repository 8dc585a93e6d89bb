/*
 * Registers the GameSounds component by name, so that a scene file can place it in a level.
 */
#include "Sandforge/Sound/RegisterSoundTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Sound/GameSounds.h"

namespace Sandforge {

void RegisterSoundTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<GameSounds, Platform::Component>("GameSounds");
}

}  // namespace Sandforge
