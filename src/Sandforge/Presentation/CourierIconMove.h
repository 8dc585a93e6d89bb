#pragma once
// Keeps the courier's order icon facing the world's forward axis every frame, so the icon
// does not turn with the courier under it.

#include "Platform/Core/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Sandforge {

class CourierIconMove final : public Platform::Component {
public:
    void Start() override;

private:
    Platform::Transform* _transform = nullptr;
};

}  // namespace Sandforge
