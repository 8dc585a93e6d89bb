#pragma once
// The enabled components of one class in one world, in the order they were enabled, so
// that a system (the renderer, Camera::Main) walks a short array instead of searching the
// scene.
/// Owned by the world's EnabledLists. Components add themselves in OnEnable and remove
/// themselves in OnDisable and in their destructor (a world being torn down frees objects
/// without disabling them). Do not enable or disable components of the class while
/// walking Items().

#include <algorithm>
#include <span>
#include <vector>

namespace Platform {

template <class T>
class EnabledList {
public:
    std::span<T* const> Items() const { return {items_.data(), items_.size()}; }
    void Add(T* component) { items_.push_back(component); }
    void Remove(T* component) {
        const auto it = std::find(items_.begin(), items_.end(), component);
        if (it != items_.end()) items_.erase(it);
    }

private:
    std::vector<T*> items_;
};

}  // namespace Platform
