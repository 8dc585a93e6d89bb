#pragma once
// The sound card: opens SDL's audio device (Web Audio in the browser) and has its callback
// pull samples from the engine's mixer. On the desktop it opens at once; in the browser,
// whose autoplay rule keeps sound off until the player touches the page, it opens when the
// first touch or click ends (or on a key press): the event loop hands every event to
// StartOnGesture().
/// The callback runs on SDL's audio thread on the desktop: it only calls Mixer::Mix, which
/// takes no lock and allocates nothing; the game's thread reaches the mixer only through
/// its command queue. Closing stops the callback before the mixer goes.

#include <string>

#include <SDL.h>

namespace Platform {
class AudioSystem;
class Mixer;
}  // namespace Platform

class AudioOutput {
public:
    enum class Start { Now, OnFirstGesture };

    AudioOutput(Platform::AudioSystem& audio, Start start);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Opens the device now, unless it waits for a gesture; false (with *error set) when no
    /// device opens: the game then plays on silent.
    bool Open(std::string* error);
    /// The hook for the first touch: opens the device when a finger or mouse button is
    /// released or a key pressed, if it waits for one. True when this event opened it.
    bool StartOnGesture(const SDL_Event& event);
    /// Stops and resumes the device (the app in the background).
    void SetPaused(bool paused);
    bool IsOpen() const { return device_ != 0; }
    /// What the device plays at (after SDL's changes to what was asked).
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }

private:
    static void Pull(void* self, Uint8* stream, int bytes);
    bool OpenDevice(std::string* error);

    Platform::AudioSystem& audio_;
    Start start_;
    SDL_AudioDeviceID device_ = 0;
    Platform::Mixer* mixer_ = nullptr;
    bool subsystem_ = false;
    int sampleRate_ = 0;
    int channels_ = 0;
};
