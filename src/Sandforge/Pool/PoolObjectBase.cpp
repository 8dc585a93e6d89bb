/*
 * Links a pooled item's scene object to its slot in the pool. Switching the item off leads to
 * OnDisable, which gives the slot back through the shared free list.
 */
#include "Sandforge/Pool/PoolObjectBase.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Pool/PoolFreeList.h"

namespace Sandforge {

void PoolObjectBase::Describe(Platform::TypeBuilder<PoolObjectBase>& b) {
    b.Field("_productType", &PoolObjectBase::_productType);
}

bool PoolObjectBase::ActiveInHierarchy() const { return gameObject().ActiveInHierarchy(); }

void PoolObjectBase::SetActive(bool isActive) {
    if (gameObject().ActiveInHierarchy() != isActive) gameObject().SetActive(isActive);
}

void PoolObjectBase::SetParent(Platform::Transform* parent) { transform().SetParent(parent); }

void PoolObjectBase::SetPoolSlot(std::shared_ptr<PoolFreeList> freeList, int slot) {
    freeList_ = std::move(freeList);
    poolSlot_ = slot;
}

void PoolObjectBase::OnDisable() {
    // There is no list until SetPoolSlot: the pool switches a new copy off before giving it a
    // slot, and nothing must be freed then.
    if (freeList_ != nullptr) freeList_->Free(poolSlot_);
}

}  // namespace Sandforge
