#include "Sandforge/Presentation/ToCameraRotator.h"

#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"

namespace Sandforge {

void ToCameraRotator::Start() {
    _camera.Reset(Platform::Camera::Main(GetWorld()));
    _transform = &transform();
    Lifetime().Add(GetWorld().Ticker().AfterFrame([this] { RefreshRotation(); }));
}

void ToCameraRotator::RefreshRotation() {
    if (const Platform::Camera* camera = _camera.Get()) {
        _transform->SetRotation(Platform::LookRotation(camera->transform().Forward()));
    }
}

}  // namespace Sandforge
