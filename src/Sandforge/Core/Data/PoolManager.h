#pragma once
// The shared front of the scene's item pools: stations ask it for items by type and it
// passes the request to the registered PoolInScene.
/// Owned by Data. Holds the scene pool weakly: a pool of an unloaded scene reads as gone.

#include "Platform/Core/Ref.h"
#include "Sandforge/Pool/ProductType.h"

namespace Sandforge {

class PoolInScene;
class PoolObjectBase;

class PoolManager {
public:
    /// Registers `pool` unless a pool that still exists is registered already.
    void AddPool(PoolInScene& pool);
    /// A free item of the type, switched on; null when there is no pool or no template.
    PoolObjectBase* GetProduct(ProductType product);

private:
    Platform::Ref<PoolInScene> pool_;
};

}  // namespace Sandforge
