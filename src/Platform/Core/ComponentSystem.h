#pragma once
// Drives the component lifecycle: wakes, enables and disables components as objects
// activate, queues starts, and keeps the per-frame update lists. The lists hold only
// active, enabled, started components whose class overrides the hook, so a frame walks
// contiguous arrays and calls nothing it does not need.
/// Owned by the Engine. Lists may change during a pass: removals leave a hole that is
/// compacted after the pass, additions wait for the next frame.

#include <vector>

#include "Platform/Core/Ref.h"

namespace Platform {

class Component;
class GameObject;

class ComponentSystem {
public:
    friend class Component;
    friend class Engine;
    friend class GameObject;
    friend class World;
    friend struct FramePhaseBench;  // the benchmarks time single phases

    /// Re-evaluates one component after its enabled flag or its object's activity changed.
    void Refresh(Component& component);
    /// Recomputes the in-hierarchy flag of an object and its subtree, then refreshes them.
    void RefreshTree(GameObject& object);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Disables and destroys the hooks of a subtree flagged as destroying.
    void Teardown(GameObject& object);
    void Quit(GameObject& object);
    void Pause(GameObject& object, bool paused);

    int UpdateCount() const { return static_cast<int>(updates_.size()); }

private:
    void Enable(Component& component);
    void Disable(Component& component);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    static void Compact(std::vector<Component*>& list, int Component::*index);

    std::vector<Component*> updates_;
    std::vector<Component*> lates_;
    std::vector<Ref<Component>> starts_;
    bool updatesDirty_ = false;
    bool latesDirty_ = false;
};

}  // namespace Platform
