#pragma once
// One world's table of object generations: every scene object, transform and component of
// the world holds a slot here while it exists, and destroying it bumps the slot's
// generation, so a weak handle that remembers slot and generation reads as null from then.
/// Owned by the World; outlives every object of its world. Looking a slot up is an index
/// into an array: fit for the per-frame path. Kept free of the standard containers, since
/// every header with a weak handle includes it.

#include <cstdint>

namespace Platform {

class GenerationTable {
public:
    GenerationTable() = default;
    GenerationTable(const GenerationTable&) = delete;
    GenerationTable& operator=(const GenerationTable&) = delete;
    ~GenerationTable();

    /// A slot for a new object; its generation is the slot's current one.
    std::uint32_t Take();
    /// The object in `slot` is gone: its handles read as null, and the slot is reused.
    void Release(std::uint32_t slot);
    std::uint32_t GenerationOf(std::uint32_t slot) const { return generations_.data[slot]; }
    /// True while the object that took `slot` at `generation` still exists.
    bool IsAlive(std::uint32_t slot, std::uint32_t generation) const {
        return slot < generations_.size && generations_.data[slot] == generation;
    }

private:
    /// A growing array of numbers.
    struct Numbers {
        std::uint32_t* data = nullptr;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
        void Push(std::uint32_t value);
    };

    Numbers generations_;
    Numbers freeSlots_;
};

}  // namespace Platform
