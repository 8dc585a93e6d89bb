#pragma once
// What an object pool needs of its elements: whether one is in use (active in the
// hierarchy), switching it on and off, and re-parenting it.

namespace Platform {
class Transform;
}

namespace Sandforge {

class IPoolingObject {
public:
    virtual bool ActiveInHierarchy() const = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void SetParent(Platform::Transform* parent) = 0;

protected:
    ~IPoolingObject() = default;
};

}  // namespace Sandforge
