/*
 * Enters the pooled item and the scene pool in the type registry, both with Platform::Component as
 * their registered base.
 */
#include "Sandforge/Pool/RegisterPoolTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Pool/PoolInScene.h"
#include "Sandforge/Pool/PoolObjectBase.h"

namespace Sandforge {

void RegisterPoolTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<PoolObjectBase, Platform::Component>("PoolObjectBase");
    registry.RegisterComponent<PoolInScene, Platform::Component>("PoolInScene");
}

}  // namespace Sandforge
