#pragma once
// Folder Pool: pooled items, their ProductType and the scene pools. May use Platform and
// Core/Pool; reaches the shared state through PoolSharedState.
// Registers the pooled item base and the scene pool; before the item kinds.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterPoolTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
