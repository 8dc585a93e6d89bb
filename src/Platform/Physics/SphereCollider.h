#pragma once
// A ball volume. Under a non-uniform scale the radius follows the largest axis, so the
// ball always encloses what a scaled sphere model would show.

#include "Platform/Physics/Collider.h"

namespace Platform {

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    Volume LocalVolume() const override;

    static void Describe(TypeBuilder<SphereCollider>& b);

private:
    float radius_ = 0.5f;
};

}  // namespace Platform
