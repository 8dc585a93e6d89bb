#pragma once
// The free slots of one object pool, handed out last freed first, so that taking and
// giving back a copy costs the same however many copies the pool holds.
/// Shared by the pool and its copies: a copy that is switched off frees its slot here,
/// also after its pool has gone. Freeing a free slot does nothing.

#include <cstdint>
#include <vector>

namespace Sandforge {

class PoolFreeList {
public:
    /// A new slot, in use; slots count from 0.
    int AddSlot();
    void Free(int slot);
    /// The slot freed last, now in use; -1 when none is free.
    int Take();
    bool IsFree(int slot) const { return free_[static_cast<std::size_t>(slot)] != 0; }

private:
    std::vector<int> stack_;
    std::vector<std::uint8_t> free_;
};

}  // namespace Sandforge
