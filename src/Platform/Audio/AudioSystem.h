#pragma once
// Module Audio. Owns sound recipes and their synthesis, the mixer with its voices and
// limiter, the command queue to the audio thread, sound sources and the listener.
// Uses Core, Scene.
//
// The world's sound service, on the game's thread: named sounds and their recipes, one-shot
// plays (at a world point they fade with the distance from the listener), loops in slots,
// the effects and music switches, and a count of every start whether anything is heard or
// not, so headless runs show which feedback fired. Nothing is heard until the app opens an
// output; then the recipes are synthesised and the mixer takes commands through a queue.
/// Owned by the Engine and installed into its World. Game code asks for a sound's id once
/// (Find, when it starts) and plays by id. The mixer belongs to this service; the app
/// stops pulling from it before CloseOutput() or the service's end.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/SoundId.h"
#include "Platform/Audio/SoundRecipe.h"

namespace Platform {

class AudioListener;
class AudioSource;

class AudioSystem {
public:
    using SoundId = ::Platform::SoundId;
    static constexpr SoundId kNoSound = ::Platform::kNoSound;
    /// Distances (metres) over which a sound at a point fades: full up to the first, silent
    /// beyond the second.
    static constexpr float kNear = 4.0f;
    static constexpr float kFar = 30.0f;

    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    /// The id of the named sound, made on first ask; kNoSound when the table is full.
    SoundId Find(std::string_view name);
    /// Gives the named sound its recipe; a name that already has one keeps it.
    void Define(SoundRecipe recipe);
    bool IsDefined(SoundId sound) const;
    /// Every name asked for or defined, by id.
    const std::vector<std::string>& Names() const { return names_; }
    /// How often the sound was started (plays and loop starts), heard or not.
    int Started(SoundId sound) const;

    void Play(SoundId sound, float pitch = 1.0f, float gain = 1.0f);
    /// Played at a world point: quieter the farther it is from the listener.
    void PlayAt(SoundId sound, glm::vec3 point, float pitch = 1.0f, float gain = 1.0f);
    /// A loop in a slot of its own until StopLoop; -1 when every slot is taken. Music loops
    /// follow the music switch, the others the effects switch and the pause.
    int StartLoop(SoundId sound, float gain, bool music);
    void SetLoopGain(int slot, float gain);
    void StopLoop(int slot);

    void SetEffectsOn(bool on);
    bool EffectsOn() const { return effectsOn_; }
    void SetMusicOn(bool on);
    bool MusicOn() const { return musicOn_; }
    /// While paused the world's loops (machines) are silent; music and one-shots go on.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// Where the ears are: the most recently enabled listener, or the origin.
    glm::vec3 ListenerPosition() const;
    /// 1 up to `near` metres from the listener, falling smoothly to 0 at `far`.
    float Attenuation(glm::vec3 point, float near = kNear, float far = kFar) const;

    /// Sources and listeners list themselves while enabled.
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    /// Once per frame, after the updates: sources that move or whose listener moves follow.
    void Update();

    /// Synthesises every recipe at `sampleRate` and returns the mixer an audio callback
    /// pulls from; loops already running join in. Opened once; a second call returns it.
    Mixer& OpenOutput(int sampleRate);
    /// Frees the mixer; the app has stopped its callback first.
    void CloseOutput();
    bool HasOutput() const { return mixer_ != nullptr; }

private:
    struct LoopSlot {
        SoundId sound = kNoSound;
        float gain = 0.0f;
        bool music = false;
    };

    void Send(const SoundCommand& command);
    void SendBuses();
    void SendLoopStart(int slot);
    void Synthesise(SoundId sound);

    std::unordered_map<std::string, SoundId> ids_;
    std::vector<std::string> names_;
    std::vector<int> started_;
    std::array<std::unique_ptr<SoundRecipe>, Mixer::kSounds> recipes_;
    // Each buffer keeps its address while the mixer may read it: filled once, never resized.
    std::array<std::vector<float>, Mixer::kSounds> samples_;
    std::array<LoopSlot, Mixer::kLoops> loops_{};
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::unique_ptr<Mixer> mixer_;
    bool effectsOn_ = true;
    bool musicOn_ = true;
    bool paused_ = false;
};

}  // namespace Platform
