/*
 * Gives piles a resting point for the next item and quick access to the item's product.
 */
#include "Sandforge/Stack/Piles/StackObject.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Pool/PoolObjectBase.h"

namespace Sandforge {

void StackObject::Describe(Platform::TypeBuilder<StackObject>& b) {
    b.Field("upPoint", &StackObject::upPoint);
    b.Value("isBusy", &StackObject::isBusy);
}

Platform::Transform& StackObject::UpPoint() {
    Platform::Transform* point = upPoint.Get();
    return point != nullptr ? *point : transform();
}

PoolObjectBase* StackObject::Product() {
    // A missing component is not remembered: the look-up repeats on the next call, so one added
    // later is still found.
    if (product_ == nullptr) product_ = gameObject().GetComponent<PoolObjectBase>();
    return product_;
}

}  // namespace Sandforge
