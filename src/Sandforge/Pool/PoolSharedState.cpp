/*
 * Looks the shared state up by its fixed resource path, as the PoolSharedState interface alone.
 */
#include "Sandforge/Pool/PoolSharedState.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/Resources.h"

namespace Sandforge {

PoolSharedState* PoolSharedState::Get(const Platform::World& world) {
    return world.GetResources().Load<PoolSharedState>(kSharedStatePath);
}

}  // namespace Sandforge
