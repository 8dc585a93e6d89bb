#pragma once
// A capsule volume: a cylinder with half-ball ends, `height` tall end to end along one
// local axis, as carriers use. The height scales with that axis and the radius with the
// larger of the other two; a height below two radii leaves a ball.

#include "Platform/Physics/CapsuleDirection.h"
#include "Platform/Physics/Collider.h"

namespace Platform {

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    /// Length from the tip of one end to the tip of the other.
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction) {
        direction_ = direction;
        ShapeChanged();
    }

    Volume LocalVolume() const override;

    static void Describe(TypeBuilder<CapsuleCollider>& b);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace Platform
