/*
 * Hands out slots, reusing the most recently released one before adding another.
 */
#include "Platform/Core/GenerationTable.h"

#include <algorithm>

namespace Platform {

GenerationTable::~GenerationTable() {
    delete[] generations_.data;
    delete[] freeSlots_.data;
}

void GenerationTable::Numbers::Push(std::uint32_t value) {
    if (size == capacity) {
        const std::uint32_t grown = std::max<std::uint32_t>(64, capacity * 2);
        auto* bigger = new std::uint32_t[grown];
        std::copy(data, data + size, bigger);
        delete[] data;
        data = bigger;
        capacity = grown;
    }
    data[size++] = value;
}

std::uint32_t GenerationTable::Take() {
    if (freeSlots_.size == 0) {
        generations_.Push(1);
        return generations_.size - 1;
    }
    return freeSlots_.data[--freeSlots_.size];
}

void GenerationTable::Release(std::uint32_t slot) {
    // A handle holding slot 5 at generation 1 goes dead as the slot moves to 2, which the next
    // taker gets. Releasing a slot twice would hand it to two objects.
    ++generations_.data[slot];
    freeSlots_.Push(slot);
}

}  // namespace Platform
