#pragma once
// Folder Pool: the generic object pool, pooled items, their ProductType and the scene pools.
// May use Platform and the folders before it; reaches the shared state through PoolSharedState.
// Registers the pooled item base and the scene pool; before the item kinds.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterPoolTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
