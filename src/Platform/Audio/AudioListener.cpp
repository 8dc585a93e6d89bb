/*
 * Keeps an enabled listener in its world's AudioSystem list, whose last entry sets where sounds
 * are heard from.
 */
#include "Platform/Audio/AudioListener.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

AudioListener::~AudioListener() {
    // Destroyed while still listed, it would leave a dangling pointer there.
    if (listed_) GetWorld().GetAudio().RemoveListener(*this);
}

void AudioListener::Describe(TypeBuilder<AudioListener>&) {}

void AudioListener::OnEnable() {
    GetWorld().GetAudio().AddListener(*this);
    listed_ = true;
}

void AudioListener::OnDisable() {
    GetWorld().GetAudio().RemoveListener(*this);
    listed_ = false;
}

}  // namespace Platform
