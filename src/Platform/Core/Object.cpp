/*
 * Gives each new object a slot and that slot's current generation; destruction raises the
 * generation before the slot is offered for reuse, so a handle to slot 3, generation 1 fails once
 * generation 2 lives there.
 */
#include "Platform/Core/Object.h"

#include <vector>

namespace Platform {
namespace {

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
    ++Generations()[slot_];
    FreeSlots().push_back(slot_);
}

}  // namespace Platform
