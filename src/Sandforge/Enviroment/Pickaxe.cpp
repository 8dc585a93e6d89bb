/*
 * Reuses one effect object for its swings: Start unparents it, and ShowFx restarts it and moves it
 * to the hit point.
 */
#include "Sandforge/Enviroment/Pickaxe.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void Pickaxe::Describe(Platform::TypeBuilder<Pickaxe>& b) {
    b.Field("_fx", &Pickaxe::_fx).Field("_hitPoint", &Pickaxe::_hitPoint);
}

void Pickaxe::Start() {
    if (Platform::GameObject* fx = _fx.Get()) fx->GetTransform().SetParent(nullptr);
}

void Pickaxe::ShowFx() {
    Platform::GameObject* fx = _fx.Get();
    if (fx == nullptr) return;
    // Switching it off and on again restarts the effect.
    if (fx->ActiveInHierarchy()) fx->SetActive(false);
    fx->SetActive(true);
    // Without a hit point the effect still plays, at the place where it last stood.
    if (const Platform::Transform* hitPoint = _hitPoint.Get()) fx->GetTransform().SetPosition(hitPoint->Position());
}

}  // namespace Sandforge
