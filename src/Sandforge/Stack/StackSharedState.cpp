/*
 * Finds the shared state by its resource path, asking the world's resources on each call instead
 * of keeping a pointer.
 */
#include "Sandforge/Stack/StackSharedState.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/Resources.h"
#include "Sandforge/Pool/PoolSharedState.h"

namespace Sandforge {

StackSharedState* StackSharedState::Get(const Platform::World& world) {
    return world.GetResources().Load<StackSharedState>(kSharedStatePath);
}

}  // namespace Sandforge
