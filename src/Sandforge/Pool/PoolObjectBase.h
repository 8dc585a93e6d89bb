#pragma once
// The product component of every pooled item (sand, jewels, cash): its ProductType, and
// the pool element operations on its scene object. An item is in use exactly while it is
// active in the hierarchy; it goes back to its pool by being switched off.

#include <memory>
#include <string_view>

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Pool/IPoolingObject.h"
#include "Sandforge/Pool/ProductType.h"

namespace Sandforge {

class PoolObjectBase : public Platform::Component, public IPoolingObject {
public:
    /// The element type's name, for the pool containers ("PooledPoolObjectBaseContainer").
    static constexpr std::string_view kPoolTypeName = "PoolObjectBase";

    ProductType GetProductType() const { return _productType; }

    bool ActiveInHierarchy() const override;
    /// Changes the object's own active flag only when its in-hierarchy state differs.
    void SetActive(bool isActive) override;
    void SetParent(Platform::Transform* parent) override;
    void SetPoolSlot(std::shared_ptr<PoolFreeList> freeList, int slot) override;

    /// Switched off (by its own flag or a parent's) or destroyed: free for the pool again.
    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<PoolObjectBase>& b);

protected:
    ProductType _productType = ProductType::Everything;

private:
    std::shared_ptr<PoolFreeList> freeList_;
    int poolSlot_ = -1;
};

}  // namespace Sandforge
