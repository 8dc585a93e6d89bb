#pragma once
// Plays one named sound from its object while it is enabled: a loop (a machine's hum, the
// music) runs from enabling to disabling, a one-shot plays on each enabling. A spatial
// source is as loud as its distance from the listener allows, followed every frame.
/// Lists itself with its world's AudioSystem while enabled.

#include <string>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class AudioSource final : public Component {
public:
    ~AudioSource() override;

    /// Starts the sound (a loop restarts).
    void Play();
    void Stop();
    bool IsPlaying() const { return slot_ >= 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Called by the AudioSystem once per frame while enabled.
    void Follow(AudioSystem& audio);

    static void Describe(TypeBuilder<AudioSource>& b);

private:
    float Loudness(const AudioSystem& audio) const;

    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool music_ = false;
    bool spatial_ = false;
    float minDistance_ = AudioSystem::kNear;
    float maxDistance_ = AudioSystem::kFar;
    bool playOnEnable_ = true;

    AudioSystem::SoundId sound_ = AudioSystem::kNoSound;
    int slot_ = -1;
    float sentGain_ = 0.0f;
    bool listed_ = false;
};

}  // namespace Platform
