#pragma once
// One world's lists of enabled components, one EnabledList per component class that asks
// for one, so that two worlds in one process (as tests make) never see each other's
// cameras, canvases or drawables.
/// Owned by the World; outlives its scenes. Finding a class's list is an index into an
/// array, numbered once per class for the process: fit for the per-frame path.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Core/EnabledList.h"

namespace Platform {

class EnabledLists {
public:
    template <class T>
    EnabledList<T>& Of() {
        const std::size_t slot = Slot<T>();
        if (slot >= lists_.size()) lists_.resize(slot + 1);
        if (lists_[slot] == nullptr) lists_[slot] = std::make_shared<EnabledList<T>>();
        return *static_cast<EnabledList<T>*>(lists_[slot].get());
    }

    /// The enabled components of class T; empty when none was ever enabled.
    template <class T>
    std::span<const T* const> Items() const {
        const std::size_t slot = Slot<T>();
        if (slot >= lists_.size() || lists_[slot] == nullptr) return {};
        const std::span<T* const> items = static_cast<const EnabledList<T>*>(lists_[slot].get())->Items();
        return {items.data(), items.size()};
    }

private:
    static std::size_t NextSlot();
    template <class T>
    static std::size_t Slot() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    // shared_ptr<void> keeps each list's own deleter.
    std::vector<std::shared_ptr<void>> lists_;
};

}  // namespace Platform
