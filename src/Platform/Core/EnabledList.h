#pragma once
// The enabled components of one class, in the order they were enabled, so that a system
// (the renderer, Camera::Main) walks a short array instead of searching the scene.
/// Components add themselves in OnEnable and remove themselves in OnDisable and in their
/// destructor (an engine being torn down frees objects without disabling them). The list
/// spans every engine in the process; readers skip components of other engines. Do not
/// enable or disable components of the class while walking Items().

#include <algorithm>
#include <vector>

namespace Platform {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& Items() { return Storage(); }
    static void Add(T* component) { Storage().push_back(component); }
    static void Remove(T* component) {
        std::vector<T*>& items = Storage();
        const auto it = std::find(items.begin(), items.end(), component);
        if (it != items.end()) items.erase(it);
    }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace Platform
