/*
 * Hands item requests to the first live pool registered; a later pool is ignored until the weak
 * handle reads empty.
 */
#include "Sandforge/Core/Data/PoolManager.h"

#include "Sandforge/Pool/PoolInScene.h"

namespace Sandforge {

void PoolManager::AddPool(PoolInScene& pool) {
    if (!pool_) pool_.Reset(&pool);
}

PoolObjectBase* PoolManager::GetProduct(ProductType product) {
    PoolInScene* pool = pool_.Get();
    return pool != nullptr ? pool->GetObject(product) : nullptr;
}

}  // namespace Sandforge
