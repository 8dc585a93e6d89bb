#pragma once
// Makes its object trail a point: every frame it closes the share `_speed` x frame time of
// the gap (a third per frame at 20 per second and 60 frames per second).
/// The trailing routine belongs to the object and ends with it.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Sandforge {

class MoveStack final : public Platform::Component {
public:
    void Start() override;

    static void Describe(Platform::TypeBuilder<MoveStack>& b);

private:
    Platform::Routine Move();

    Platform::Ref<Platform::Transform> _point;
    float _speed = 20.0f;
    Platform::Transform* _transform = nullptr;
};

}  // namespace Sandforge
