/*
 * Turns a source's settings into AudioSystem calls. Awake resolves the clip name to an id, which
 * Play needs, then Play fires a one-shot or takes a loop slot. Only loops hold a slot, so Stop,
 * Follow and IsPlaying go by slot_ and ignore one-shots.
 */
#include "Platform/Audio/AudioSource.h"

#include <cmath>

#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

namespace {
// A spatial loop's level is sent again only when it has moved by this much.
constexpr float kGainStep = 0.01f;
}  // namespace

AudioSource::~AudioSource() {
    if (listed_) GetWorld().GetAudio().RemoveSource(*this);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& b) {
    b.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Range(0.0, 4.0)
        .Field("loop", &AudioSource::loop_)
        .Field("music", &AudioSource::music_)
        .Field("spatial", &AudioSource::spatial_)
        .Field("minDistance", &AudioSource::minDistance_)
        .Range(0.0, 1000.0)
        .Field("maxDistance", &AudioSource::maxDistance_)
        .Range(0.0, 1000.0)
        .Field("playOnEnable", &AudioSource::playOnEnable_)
        .Value("playing", [](const AudioSource& s) { return s.IsPlaying(); });
}

void AudioSource::Awake() { sound_ = GetWorld().GetAudio().Find(clip_); }

float AudioSource::Loudness(const AudioSystem& audio) const {
    return spatial_ ? volume_ * audio.Attenuation(transform().Position(), minDistance_, maxDistance_) : volume_;
}

void AudioSource::Play() {
    AudioSystem& audio = GetWorld().GetAudio();
    // Frees the old slot first; overwriting slot_ would leave the earlier loop running with
    // nothing to stop it.
    Stop();
    sentGain_ = Loudness(audio);
    if (loop_) {
        // Stays -1 when no slot is free, so the source then counts as not playing.
        slot_ = audio.StartLoop(sound_, sentGain_, music_);
    } else {
        audio.Play(sound_, 1.0f, sentGain_);
    }
}

void AudioSource::Stop() {
    if (slot_ < 0) return;
    GetWorld().GetAudio().StopLoop(slot_);
    slot_ = -1;
}

void AudioSource::OnEnable() {
    AudioSystem& audio = GetWorld().GetAudio();
    if (!listed_) audio.AddSource(*this);
    listed_ = true;
    if (playOnEnable_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (listed_) GetWorld().GetAudio().RemoveSource(*this);
    listed_ = false;
}

void AudioSource::Follow(AudioSystem& audio) {
    if (slot_ < 0 || !spatial_) return;
    const float gain = Loudness(audio);
    // Skips small steps, such as 0.500 to 0.505, but sends any fall to silence: 0.005 to 0 goes
    // out although it is under kGainStep, or the loop would stay faintly audible.
    if (std::abs(gain - sentGain_) < kGainStep && (gain > 0.0f || sentGain_ <= 0.0f)) return;
    sentGain_ = gain;
    audio.SetLoopGain(slot_, gain);
}

}  // namespace Platform
