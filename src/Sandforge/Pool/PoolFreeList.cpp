#include "Sandforge/Pool/PoolFreeList.h"

namespace Sandforge {

int PoolFreeList::AddSlot() {
    free_.push_back(0);
    // Room for every slot to be free at once, so freeing never allocates; grown as the
    // slots grow, not one by one.
    if (stack_.capacity() < free_.size()) stack_.reserve(free_.capacity());
    return static_cast<int>(free_.size()) - 1;
}

void PoolFreeList::Free(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= free_.size() || IsFree(slot)) return;
    free_[static_cast<std::size_t>(slot)] = 1;
    stack_.push_back(slot);
}

int PoolFreeList::Take() {
    if (stack_.empty()) return -1;
    const int slot = stack_.back();
    stack_.pop_back();
    free_[static_cast<std::size_t>(slot)] = 0;
    return slot;
}

}  // namespace Sandforge
