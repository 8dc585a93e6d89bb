#pragma once
// The one-way road from the game's thread to the audio callback: a fixed ring of commands
// with one writer and one reader, lock-free, so neither side ever waits for or allocates
// on the other. A full ring drops the newest command (a sound not heard, never a stall).

#include <array>
#include <atomic>
#include <cstddef>

namespace Platform {

struct SoundCommand {
    enum class Kind : unsigned char {
        Define,     // sound `sound` has `frames` samples at `samples`
        Play,       // a one-shot of `sound` at `pitch` and `gain`
        StartLoop,  // loop slot `slot` plays `sound` at `gain`, on the music bus when `music`
        SetLoopGain,
        StopLoop,
        SetBuses,  // `effectsOn`, `musicOn`, and `worldPaused` for the world's loops
    };
    Kind kind = Kind::Play;
    bool music = false;
    bool effectsOn = true;
    bool musicOn = true;
    bool worldPaused = false;
    int sound = -1;
    int slot = -1;
    float pitch = 1.0f;
    float gain = 1.0f;
    const float* samples = nullptr;
    std::size_t frames = 0;
};

class SoundQueue {
public:
    static constexpr std::size_t kCapacity = 1024;

    /// Writer side (the game's thread). False when the ring is full.
    bool Push(const SoundCommand& command) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t next = (tail + 1) % kCapacity;
        if (next == head_.load(std::memory_order_acquire)) return false;
        ring_[tail] = command;
        tail_.store(next, std::memory_order_release);
        return true;
    }

    /// Reader side (the audio callback). False when empty.
    bool Pop(SoundCommand* command) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        *command = ring_[head];
        head_.store((head + 1) % kCapacity, std::memory_order_release);
        return true;
    }

private:
    std::array<SoundCommand, kCapacity> ring_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

}  // namespace Platform
