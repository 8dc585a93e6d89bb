#include "AudioOutput.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Log.h"

namespace {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;
// About 21 ms a buffer at 48 kHz: short enough that a pickup is heard with its pickup.
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

AudioOutput::AudioOutput(Platform::AudioSystem& audio, Start start) : audio_(audio), start_(start) {}

AudioOutput::~AudioOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        audio_.CloseOutput();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(std::string* error) {
    if (start_ == Start::OnFirstGesture) return true;
    return OpenDevice(error);
}

bool AudioOutput::StartOnGesture(const SDL_Event& event) {
    if (device_ != 0 || start_ != Start::OnFirstGesture) return false;
    // A release, not a press: browsers count the end of a touch or click as the player's
    // permission to make sound, not its start.
    if (event.type != SDL_FINGERUP && event.type != SDL_MOUSEBUTTONUP && event.type != SDL_KEYDOWN) return false;
    std::string error;
    if (OpenDevice(&error)) return true;
    Platform::Log::Warning("no sound: " + error);
    start_ = Start::Now;  // asked once; a failed device is not tried at every touch
    return false;
}

bool AudioOutput::OpenDevice(std::string* error) {
    if (device_ != 0) return true;
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            *error = std::string("cannot start SDL audio: ") + SDL_GetError();
            return false;
        }
        subsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioOutput::Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        *error = std::string("cannot open an audio device: ") + SDL_GetError();
        return false;
    }
    // A device opens paused: the mixer is made, for the rate SDL gives, before the
    // callback may run.
    device_ = device;
    sampleRate_ = have.freq;
    channels_ = have.channels;
    mixer_ = &audio_.OpenOutput(sampleRate_);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::SetPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::Pull(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / output.channels_;
    output.mixer_->Mix(reinterpret_cast<float*>(stream), frames, output.channels_);
}
