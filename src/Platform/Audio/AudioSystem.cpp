/*
 * Keeps the game-side record of sounds, loops and switches, and mirrors it to the mixer as queued
 * commands. A sound's id is its index in names_, started_, recipes_ and samples_. Without a mixer
 * the commands are dropped while the record still changes, and OpenOutput later rebuilds the
 * mixer's state from it.
 */
#include "Platform/Audio/AudioSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/Synth.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"

namespace Platform {

AudioSystem::AudioSystem() {
    sources_.reserve(32);
    listeners_.reserve(4);
}

// mixer_ is declared after samples_, so it is destroyed before the buffers it was given pointers
// to.
AudioSystem::~AudioSystem() = default;

AudioSystem::SoundId AudioSystem::Find(std::string_view name) {
    const std::string key(name);
    if (const auto it = ids_.find(key); it != ids_.end()) return it->second;
    // Ids index the fixed arrays recipes_ and samples_, so none may reach kSounds. A refused name
    // is not stored, and each further ask logs again.
    if (static_cast<int>(names_.size()) >= Mixer::kSounds) {
        Log::Warning("audio: no room for the sound '" + key + "'");
        return kNoSound;
    }
    const auto id = static_cast<SoundId>(names_.size());
    ids_.emplace(key, id);
    names_.push_back(key);
    // Grows in step with names_; Play and StartLoop take its size as the bound for valid ids.
    started_.push_back(0);
    return id;
}

void AudioSystem::Define(SoundRecipe recipe) {
    const SoundId id = Find(recipe.name);
    // The first recipe wins: rendering a second one would replace a buffer the mixer may be
    // reading.
    if (id == kNoSound || recipes_[static_cast<std::size_t>(id)] != nullptr) return;
    recipes_[static_cast<std::size_t>(id)] = std::make_unique<SoundRecipe>(std::move(recipe));
    if (mixer_ != nullptr) Synthesise(id);
}

bool AudioSystem::IsDefined(SoundId sound) const {
    return sound >= 0 && sound < Mixer::kSounds && recipes_[static_cast<std::size_t>(sound)] != nullptr;
}

int AudioSystem::Started(SoundId sound) const {
    return sound >= 0 && sound < static_cast<int>(started_.size()) ? started_[static_cast<std::size_t>(sound)] : 0;
}

void AudioSystem::Send(const SoundCommand& command) {
    if (mixer_ != nullptr) mixer_->Queue().Push(command);
}

void AudioSystem::Play(SoundId sound, float pitch, float gain) {
    if (sound < 0 || sound >= static_cast<int>(started_.size())) return;
    // Counted before the checks for a mixer and for gain, so an unheard play still shows in
    // Started.
    ++started_[static_cast<std::size_t>(sound)];
    if (mixer_ == nullptr || gain <= 0.0f) return;
    SoundCommand command;
    command.kind = SoundCommand::Kind::Play;
    command.sound = sound;
    command.pitch = pitch;
    command.gain = gain;
    Send(command);
}

void AudioSystem::PlayAt(SoundId sound, glm::vec3 point, float pitch, float gain) {
    Play(sound, pitch, gain * Attenuation(point));
}

int AudioSystem::StartLoop(SoundId sound, float gain, bool music) {
    if (sound < 0 || sound >= static_cast<int>(started_.size())) return -1;
    // A slot is free while its sound is kNoSound. Slots are claimed without an output too, and at
    // zero gain, since the gain may rise later.
    const auto free = std::find_if(loops_.begin(), loops_.end(), [](const LoopSlot& s) { return s.sound == kNoSound; });
    if (free == loops_.end()) return -1;
    ++started_[static_cast<std::size_t>(sound)];
    *free = {sound, gain, music};
    const auto slot = static_cast<int>(free - loops_.begin());
    SendLoopStart(slot);
    return slot;
}

void AudioSystem::SendLoopStart(int slot) {
    const LoopSlot& loop = loops_[static_cast<std::size_t>(slot)];
    SoundCommand command;
    command.kind = SoundCommand::Kind::StartLoop;
    command.sound = loop.sound;
    command.slot = slot;
    command.gain = loop.gain;
    command.music = loop.music;
    Send(command);
}

void AudioSystem::SetLoopGain(int slot, float gain) {
    if (slot < 0 || slot >= Mixer::kLoops || loops_[static_cast<std::size_t>(slot)].sound == kNoSound) return;
    // Stored as well as sent, so that a later OpenOutput starts the loop at its latest gain.
    loops_[static_cast<std::size_t>(slot)].gain = gain;
    SoundCommand command;
    command.kind = SoundCommand::Kind::SetLoopGain;
    command.slot = slot;
    command.gain = gain;
    Send(command);
}

void AudioSystem::StopLoop(int slot) {
    // Lets a caller pass on the -1 of a failed StartLoop.
    if (slot < 0 || slot >= Mixer::kLoops) return;
    loops_[static_cast<std::size_t>(slot)] = {};
    SoundCommand command;
    command.kind = SoundCommand::Kind::StopLoop;
    command.slot = slot;
    Send(command);
}

void AudioSystem::SendBuses() {
    // Every switch change sends all three values, so the mixer needs no earlier command to know
    // the full state.
    SoundCommand command;
    command.kind = SoundCommand::Kind::SetBuses;
    command.effectsOn = effectsOn_;
    command.musicOn = musicOn_;
    command.worldPaused = paused_;
    Send(command);
}

void AudioSystem::SetEffectsOn(bool on) {
    effectsOn_ = on;
    SendBuses();
}

void AudioSystem::SetMusicOn(bool on) {
    musicOn_ = on;
    SendBuses();
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    SendBuses();
}

glm::vec3 AudioSystem::ListenerPosition() const {
    // When the newest listener is removed, the one enabled before it takes over.
    return listeners_.empty() ? glm::vec3(0.0f) : listeners_.back()->transform().Position();
}

float AudioSystem::Attenuation(glm::vec3 point, float near, float far) const {
    const float distance = glm::distance(point, ListenerPosition());
    if (distance <= near) return 1.0f;
    // The test for far <= near also keeps the division below from a zero or negative range; such a
    // source cuts off sharply at near. With the defaults, 17 m gives a fade of 1 - 13/26 = 0.5 and
    // a result of 0.25.
    if (distance >= far || far <= near) return 0.0f;
    const float fade = 1.0f - (distance - near) / (far - near);
    return fade * fade;  // ears hear loudness roughly so: a linear fade sounds too loud far off
}

void AudioSystem::AddSource(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::RemoveSource(AudioSource& source) {
    // The last entry fills the gap, which reorders the list; source order carries no meaning.
    const auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it == sources_.end()) return;
    *it = sources_.back();
    sources_.pop_back();
}

void AudioSystem::AddListener(AudioListener& listener) { listeners_.push_back(&listener); }

void AudioSystem::RemoveListener(AudioListener& listener) {
    // Unlike the sources, listeners must keep their order, because the last one is the active one.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void AudioSystem::Update() {
    // Follow must not add or remove sources, as that would invalidate this iteration.
    for (AudioSource* source : sources_) source->Follow(*this);
}

void AudioSystem::Synthesise(SoundId sound) {
    const auto index = static_cast<std::size_t>(sound);
    samples_[index] = Synth::Render(*recipes_[index], mixer_->SampleRate());
    SoundCommand command;
    command.kind = SoundCommand::Kind::Define;
    command.sound = sound;
    command.samples = samples_[index].data();
    command.frames = samples_[index].size();
    Send(command);
}

Mixer& AudioSystem::OpenOutput(int sampleRate) {
    // The rate of a repeated call is ignored.
    if (mixer_ != nullptr) return *mixer_;
    mixer_ = std::make_unique<Mixer>(sampleRate);
    // Sounds are queued first, then the switches, then the loops, so that a loop's start comes
    // after its samples and the switch states.
    for (SoundId id = 0; id < static_cast<SoundId>(names_.size()); ++id) {
        if (IsDefined(id)) Synthesise(id);
    }
    SendBuses();
    for (std::size_t slot = 0; slot < loops_.size(); ++slot) {
        if (loops_[slot].sound != kNoSound) SendLoopStart(static_cast<int>(slot));
    }
    return *mixer_;
}

void AudioSystem::CloseOutput() {
    // The mixer goes before the buffers it reads. Swapping with an empty vector gives the memory
    // back, where clear() would keep the capacity.
    mixer_.reset();
    for (std::vector<float>& samples : samples_) std::vector<float>().swap(samples);
}

}  // namespace Platform
