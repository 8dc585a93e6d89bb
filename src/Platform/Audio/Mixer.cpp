/*
 * Produces the output in the audio callback: Mix first applies the queued commands, then works in
 * blocks of at most kBlock frames. MixBlock sums one-shots and loops into three buses, and Mix
 * fades those sample by sample, joins them and runs the result through the limiter. Bus and loop
 * gain commands only set targets, which the audible gains then approach in steps. A sound must be
 * defined before a Play or StartLoop names it, or that command is dropped.
 */
#include "Platform/Audio/Mixer.h"

#include <algorithm>

namespace Platform {

// A fade from 0 to 1 takes kFadeSeconds: at 48000 Hz that is 1440 samples, so the step is 1/1440.
// The max keeps a zero rate from dividing by zero.
Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate),
      fadeStep_(1.0f / (kFadeSeconds * static_cast<float>(std::max(sampleRate, 1)))),
      limiter_(sampleRate) {}

bool Mixer::HasSound(int sound) const {
    return sound >= 0 && sound < kSounds && sounds_[static_cast<std::size_t>(sound)].frames > 0;
}

// Moves by at most one step and lands exactly on the target; MixBlock relies on that to see a
// stopping loop reach 0.
float Mixer::Toward(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

int Mixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sound >= 0; }));
}

void Mixer::Apply(const SoundCommand& command) {
    // A negative slot becomes a huge index here, so loops_ is touched only after validSlot.
    const auto slot = static_cast<std::size_t>(command.slot);
    const bool validSlot = command.slot >= 0 && command.slot < kLoops;
    switch (command.kind) {
        case SoundCommand::Kind::Define:
            if (command.sound >= 0 && command.sound < kSounds) {
                sounds_[static_cast<std::size_t>(command.sound)] = {command.samples, command.frames};
            }
            break;
        case SoundCommand::Kind::Play:
            if (HasSound(command.sound)) StartVoice(command.sound, command.pitch, command.gain);
            break;
        case SoundCommand::Kind::StartLoop:
            if (validSlot && HasSound(command.sound)) {
                loops_[slot] = {command.sound, 0, 0.0f, command.gain, command.music, false};
            }
            break;
        // Ignored while stopping, or a late gain change would keep the loop from falling silent
        // and freeing its slot.
        case SoundCommand::Kind::SetLoopGain:
            if (validSlot && !loops_[slot].stopping) loops_[slot].target = command.gain;
            break;
        case SoundCommand::Kind::StopLoop:
            // Faded out first, freed when silent: a loop cut mid-wave would click.
            if (validSlot) {
                loops_[slot].target = 0.0f;
                loops_[slot].stopping = true;
            }
            break;
        case SoundCommand::Kind::SetBuses:
            effectsTarget_ = command.effectsOn ? 1.0f : 0.0f;
            musicTarget_ = command.musicOn ? 1.0f : 0.0f;
            worldLoopsTarget_ = command.worldPaused ? 0.0f : 1.0f;
            break;
    }
}

// Prefers the oldest copy once kSameSound are playing, else a free voice, else the oldest of all.
// With four copies sounding, a fifth replaces the one with the lowest order even if other voices
// are free.
void Mixer::StartVoice(int sound, float pitch, float gain) {
    Voice* chosen = nullptr;
    int same = 0;
    Voice* oldestSame = nullptr;
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (voice.sound < 0) {
            if (chosen == nullptr) chosen = &voice;
            continue;
        }
        if (oldest == nullptr || voice.order < oldest->order) oldest = &voice;
        if (voice.sound == sound) {
            ++same;
            if (oldestSame == nullptr || voice.order < oldestSame->order) oldestSame = &voice;
        }
    }
    // A burst of one sound renews its oldest copies instead of stacking ever louder.
    if (same >= kSameSound) chosen = oldestSame;
    if (chosen == nullptr) chosen = oldest;
    *chosen = {sound, 0.0, std::clamp(pitch, 0.25f, 4.0f), std::max(gain, 0.0f), ++order_};
}

void Mixer::MixBlock(int frames) {
    const auto count = static_cast<std::size_t>(frames);
    std::fill_n(effects_.begin(), count, 0.0f);
    std::fill_n(worldLoops_.begin(), count, 0.0f);
    std::fill_n(music_.begin(), count, 0.0f);
    for (Voice& voice : voices_) {
        if (voice.sound < 0) continue;
        const Sound& sound = sounds_[static_cast<std::size_t>(voice.sound)];
        // Interpolation reads at + 1, so a voice ends on reaching the last sample: with 4 frames,
        // position 2.5 blends samples 2 and 3 equally, and position 3 frees the voice.
        const double last = static_cast<double>(sound.frames - 1);
        for (std::size_t i = 0; i < count; ++i) {
            if (voice.position >= last) {
                voice.sound = -1;
                break;
            }
            const auto at = static_cast<std::size_t>(voice.position);
            const auto fraction = static_cast<float>(voice.position - static_cast<double>(at));
            const float a = sound.samples[at];
            const float b = sound.samples[at + 1];
            effects_[i] += (a + (b - a) * fraction) * voice.gain;
            voice.position += voice.step;
        }
    }
    for (Loop& loop : loops_) {
        if (loop.sound < 0) continue;
        const Sound& sound = sounds_[static_cast<std::size_t>(loop.sound)];
        std::array<float, kBlock>& bus = loop.music ? music_ : worldLoops_;
        for (std::size_t i = 0; i < count; ++i) {
            loop.gain = Toward(loop.gain, loop.target, fadeStep_);
            bus[i] += sound.samples[loop.position] * loop.gain;
            if (++loop.position >= sound.frames) loop.position = 0;
        }
        if (loop.stopping && loop.gain <= 0.0f) loop.sound = -1;
    }
}

void Mixer::Mix(float* out, int frames, int channels) {
    SoundCommand command;
    while (queue_.Pop(&command)) Apply(command);
    for (int done = 0; done < frames;) {
        const int block = std::min(kBlock, frames - done);
        MixBlock(block);
        for (int i = 0; i < block; ++i) {
            const auto at = static_cast<std::size_t>(i);
            effectsGain_ = Toward(effectsGain_, effectsTarget_, fadeStep_);
            musicGain_ = Toward(musicGain_, musicTarget_, fadeStep_);
            worldLoopsGain_ = Toward(worldLoopsGain_, worldLoopsTarget_, fadeStep_);
            // World loops pass through two gains, so pausing the world mutes them but leaves
            // one-shots and music sounding. Their positions keep advancing meanwhile.
            const float effects = (effects_[at] + worldLoops_[at] * worldLoopsGain_) * effectsGain_;
            const float mixed = effects * kEffectsLevel + music_[at] * musicGain_ * kMusicLevel;
            // Once per frame, not per channel: each call moves the limiter's delay on by one
            // sample.
            const float sample = limiter_.Process(mixed);
            float* frame = out + static_cast<std::size_t>(done + i) * static_cast<std::size_t>(channels);
            for (int c = 0; c < channels; ++c) frame[c] = sample;
        }
        done += block;
    }
}

}  // namespace Platform
