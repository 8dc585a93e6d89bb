#include "Sandforge/Pool/PoolObjectBase.h"

#include "Platform/Core/GameObject.h"

namespace Sandforge {

bool PoolObjectBase::ActiveInHierarchy() const { return gameObject().ActiveInHierarchy(); }

void PoolObjectBase::SetActive(bool isActive) {
    if (gameObject().ActiveInHierarchy() != isActive) gameObject().SetActive(isActive);
}

void PoolObjectBase::SetParent(Platform::Transform* parent) { transform().SetParent(parent); }

}  // namespace Sandforge
