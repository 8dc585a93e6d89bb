#pragma once
// What an object pool needs of its elements: whether one is in use (active in the
// hierarchy), switching it on and off, re-parenting it, and its slot in the pool's free
// list, which the element frees whenever it stops being active in the hierarchy.

#include <memory>

namespace Platform {
class Transform;
}

namespace Sandforge {

class PoolFreeList;

class IPoolingObject {
public:
    virtual bool ActiveInHierarchy() const = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void SetParent(Platform::Transform* parent) = 0;
    virtual void SetPoolSlot(std::shared_ptr<PoolFreeList> freeList, int slot) = 0;

protected:
    ~IPoolingObject() = default;
};

}  // namespace Sandforge
