#include "Sandforge/Presentation/ToCameraRotator.h"

#include "Platform/Engine/Engine.h"

namespace Sandforge {

void ToCameraRotator::Start() {
    _camera.Reset(Platform::Camera::Main(GetWorld()));
    _transform = &transform();
    Lifetime().Add(GetEngine().Ticker().AfterFrame([this] { RefreshRotation(); }));
}

void ToCameraRotator::RefreshRotation() {
    if (const Platform::Camera* camera = _camera.Get()) {
        _transform->SetRotation(Platform::LookRotation(camera->transform().Forward()));
    }
}

}  // namespace Sandforge
