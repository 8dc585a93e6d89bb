/*
 * Plays the sound and the effect of a pickaxe hit. Start looks the sound up once and keeps its id
 * in hitSound_, and ShowFx uses that id at each hit.
 */
#include "Sandforge/Enviroment/Pickaxe.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Sound/SoundNames.h"

namespace Sandforge {

void Pickaxe::Describe(Platform::TypeBuilder<Pickaxe>& b) {
    b.Field("_fx", &Pickaxe::_fx).Field("_hitPoint", &Pickaxe::_hitPoint);
}

void Pickaxe::Start() {
    hitSound_ = GetWorld().GetAudio().Find(SoundNames::kHit);
    if (Platform::GameObject* fx = _fx.Get()) fx->GetTransform().SetParent(nullptr);
}

void Pickaxe::ShowFx() {
    const Platform::Transform* hitPoint = _hitPoint.Get();
    // Without a hit point the sound comes from the pickaxe itself.
    GetWorld().GetAudio().PlayAt(hitSound_, hitPoint != nullptr ? hitPoint->Position() : transform().Position());
    Platform::GameObject* fx = _fx.Get();
    if (fx == nullptr) return;
    // Switching it off and on again restarts the effect.
    if (fx->ActiveInHierarchy()) fx->SetActive(false);
    fx->SetActive(true);
    // The detached effect no longer follows the carrier, so each hit moves it to the tip.
    if (hitPoint != nullptr) fx->GetTransform().SetPosition(hitPoint->Position());
}

}  // namespace Sandforge
