#pragma once
// An oriented box volume: `size` along the object's local axes, scaled and turned with
// its transform.

#include "Platform/Physics/Collider.h"

namespace Platform {

class BoxCollider final : public Collider {
public:
    /// Edge lengths in the object's local space.
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size) {
        size_ = size;
        ShapeChanged();
    }

    Volume LocalVolume() const override;

    static void Describe(TypeBuilder<BoxCollider>& b);

private:
    glm::vec3 size_{1.0f};
};

}  // namespace Platform
