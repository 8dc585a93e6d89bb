/*
 * Finds the carriers' shared state by loading it from the given world's resources under a fixed
 * path.
 */
#include "Sandforge/Delivers/DeliverSharedState.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/Resources.h"
#include "Sandforge/Pool/PoolSharedState.h"

namespace Sandforge {

DeliverSharedState* DeliverSharedState::Get(const Platform::World& world) {
    return world.GetResources().Load<DeliverSharedState>(kSharedStatePath);
}

}  // namespace Sandforge
