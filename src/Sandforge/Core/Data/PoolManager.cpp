/*
 * Keeps the first pool registered and forwards item requests to it; another pool can take its
 * place only once that one is gone.
 */
#include "Sandforge/Core/Data/PoolManager.h"

#include "Sandforge/Pool/PoolInScene.h"

namespace Sandforge {

void PoolManager::AddPool(PoolInScene& pool) {
    if (!_pool) _pool.Reset(&pool);
}

PoolObjectBase* PoolManager::GetProduct(ProductType product) {
    PoolInScene* pool = _pool.Get();
    return pool != nullptr ? pool->GetObject(product) : nullptr;
}

}  // namespace Sandforge
