#pragma once
// The scene's item pools: one ObjectPool per item template, filled when the scene starts
// and registered with the shared state, through which stations ask for items by type.
/// The pools' copies belong to the scene; the component only refers to them.

#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Pool/ObjectPool.h"
#include "Sandforge/Pool/PoolObjectBase.h"
#include "Sandforge/Pool/ProductType.h"

namespace Sandforge {

class PoolSharedState;

class PoolInScene final : public Platform::Component {
public:
    /// One pool per template, in the order of `_prefabs`.
    std::vector<ObjectPool<PoolObjectBase>> objects;

    void Start() override;

    /// A free item of the type, switched on; null when no template has that type.
    PoolObjectBase* GetObject(ProductType productType);
    /// The index of the first template of the type, or -1.
    int GetIndex(ProductType productType) const;

    static void Describe(Platform::TypeBuilder<PoolInScene>& b);

private:
    void FillObjects();

    int _size = 0;
    PoolSharedState* _data = nullptr;
    std::vector<Platform::Ref<PoolObjectBase>> _prefabs;
};

}  // namespace Sandforge
