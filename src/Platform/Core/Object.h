#pragma once
// Base of everything a weak handle can point at (scene objects, transforms, components).
// Each object of a world holds a slot in that world's generation table; destroying the
// object bumps the generation, so every handle to it reads as null from then on.

#include <cstdint>

namespace Platform {

class GenerationTable;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }
    /// The generation table of the object's world; null until it joins one.
    const GenerationTable* Generations() const { return table_; }

    /// Set when destruction was requested; the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    /// Engine use: flags the object as being destroyed.
    void MarkDestroying() { destroying_ = true; }

protected:
    Object() = default;
    /// Takes a slot in the table of the world the object joins (once, before anything can
    /// refer to it: when a scene makes it or a component is added to a scene object).
    void Join(GenerationTable& table);

private:
    GenerationTable* table_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool destroying_ = false;
};

}  // namespace Platform
