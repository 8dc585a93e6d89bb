/*
 * Builds the scene's item pools at start and hands out items by product type. A request looks the
 * type up in `_prefabs` and uses the index found there in `objects`, so both lists must keep the
 * same length and order.
 */
#include "Sandforge/Pool/PoolInScene.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Pool/PoolSharedState.h"

namespace Sandforge {

void PoolInScene::Describe(Platform::TypeBuilder<PoolInScene>& b) {
    b.Field("_size", &PoolInScene::_size).Range(0, 1000);
    b.Field("_prefabs", &PoolInScene::_prefabs).MaxCount(32);
}

void PoolInScene::Start() {
    _data = PoolSharedState::Get(GetWorld());
    if (_data != nullptr) _data->AddPool(*this);
    FillObjects();
}

void PoolInScene::FillObjects() {
    // An empty template slot would leave a pool without a template: drop it, keeping the
    // pools aligned with the remaining templates.
    const auto empty = std::erase_if(_prefabs, [](const Platform::Ref<PoolObjectBase>& p) { return !p; });
    if (empty > 0) Platform::Log::Error(gameObject().Path() + ": PoolInScene has empty template slots");
    objects.clear();
    objects.reserve(_prefabs.size());
    // Each pool creates its `_size` copies right here: 3 templates with a `_size` of 10 make 30
    // objects during Start.
    for (const Platform::Ref<PoolObjectBase>& prefab : _prefabs) objects.emplace_back(*prefab, _size);
}

PoolObjectBase* PoolInScene::GetObject(ProductType productType) {
    const int index = GetIndex(productType);
    if (index < 0) return nullptr;
    // A pool grows when all its copies are in use, so a known type still yields an item.
    return &objects[static_cast<std::size_t>(index)].Get();
}

int PoolInScene::GetIndex(ProductType productType) const {
    for (std::size_t i = 0; i < _prefabs.size(); ++i) {
        const PoolObjectBase* prefab = _prefabs[i].Get();
        // A template that is gone is passed over but keeps its place, so the later indices still
        // match `objects`.
        if (prefab != nullptr && prefab->GetProductType() == productType) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Sandforge
