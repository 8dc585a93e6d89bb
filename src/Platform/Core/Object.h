#pragma once
// Base of everything a weak handle can point at (scene objects, transforms, components).
// Each live object holds a slot in a process-wide generation table; destroying the object
// bumps the generation, so every handle to it reads as null from then on.

#include <cstdint>
#include <vector>

namespace Platform {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    /// Set when destruction was requested; the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    /// Engine use: flags the object as being destroyed.
    void MarkDestroying() { destroying_ = true; }

    /// True while the object with this slot and generation still exists. Inline: every
    /// handle's Get asks it, hundreds of times a frame.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        const std::vector<std::uint32_t>& generations = Generations();
        return slot < generations.size() && generations[slot] == generation;
    }

protected:
    Object();

private:
    // Generation per slot; odd values are never handed out so that 0 means "never used".
    static std::vector<std::uint32_t>& Generations() {
        static std::vector<std::uint32_t> generations;
        return generations;
    }

    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroying_ = false;
};

}  // namespace Platform
