/*
 * Hands each object a slot and the slot's current generation, and recycles slots once objects die.
 * Both tables are built on first use, so a static object can use them too.
 */
#include "Platform/Core/Object.h"

#include <vector>

namespace Platform {
namespace {

// Generation per slot; odd values are never handed out so that 0 means "never used".
std::vector<std::uint32_t>& Generations() {
    static std::vector<std::uint32_t> generations;
    return generations;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> freeSlots;
    return freeSlots;
}

}  // namespace

Object::Object() {
    auto& generations = Generations();
    auto& freeSlots = FreeSlots();
    if (freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
    generation_ = generations[slot_];
}

Object::~Object() {
    // Slot 0 starts at generation 1; after one destruction it holds 2, so a handle storing (0, 1)
    // stops matching even when the slot is reused.
    ++Generations()[slot_];
    FreeSlots().push_back(slot_);
}

bool Object::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const auto& generations = Generations();
    return slot < generations.size() && generations[slot] == generation;
}

}  // namespace Platform
