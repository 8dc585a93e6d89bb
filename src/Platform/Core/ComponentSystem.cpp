/*
 * Turns changes of activity into lifecycle hooks and keeps the lists behind the per-frame ones.
 * Refresh compares the state a component should have with what enabledCalled_ records and calls
 * Enable or Disable on a difference; RefreshTree does so down a subtree. A newly enabled component
 * waits in starts_ until RunStarts has called Start, and only then joins the update lists. Hooks
 * may change those lists during a pass, so removal just blanks a slot and Compact closes the gaps
 * afterwards.
 */
#include "Platform/Core/ComponentSystem.h"

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"

namespace Platform {

// Awake needs only an active object, so it runs even for a disabled component. awoken_ is set
// before the call, so a SetEnabled inside Awake comes back here without running it twice.
void ComponentSystem::Refresh(Component& component) {
    GameObject& owner = component.gameObject();
    if (!owner.ActiveInHierarchy() || owner.IsDestroying()) {
        if (component.enabledCalled_) Disable(component);
        return;
    }
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        // Awake may have switched things off again.
        if (!owner.ActiveInHierarchy() || owner.IsDestroying()) return;
    }
    if (component.enabled_ && !component.enabledCalled_) {
        Enable(component);
    } else if (!component.enabled_ && component.enabledCalled_) {
        Disable(component);
    }
}

void ComponentSystem::RefreshTree(GameObject& object) {
    const GameObject* parent = object.Parent();
    const bool parentActive = parent != nullptr ? parent->ActiveInHierarchy() : object.GetScene().IsLive();
    const bool active = object.ActiveSelf() && parentActive && !object.IsDestroying();
    // The subtree's flags follow from this one: unchanged here means unchanged below.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
    // Copied, since a hook may change the child list during the walk.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) RefreshTree(child->gameObject());
}

void ComponentSystem::Enable(Component& component) {
    component.enabledCalled_ = true;
    component.OnEnable();
    if (!component.enabledCalled_) return;  // disabled from inside OnEnable
    // A component that has started goes straight back to the lists. startQueued_ keeps one toggled
    // off and on before RunStarts from being queued twice.
    if (component.started_) {
        AddToLists(component);
    } else if (!component.startQueued_) {
        component.startQueued_ = true;
        starts_.emplace_back(&component);
    }
}

void ComponentSystem::Disable(Component& component) {
    component.enabledCalled_ = false;
    ++component.disableCount_;
    // Must precede the hook: if OnDisable enables the component again, its new list entries have
    // to survive.
    RemoveFromLists(component);
    component.OnDisable();
}

void ComponentSystem::AddToLists(Component& component) {
    if ((component.callbacks_ & kCallsUpdate) != 0 && component.updateIndex_ < 0) {
        component.updateIndex_ = static_cast<int>(updates_.size());
        updates_.push_back(&component);
    }
    if ((component.callbacks_ & kCallsLateUpdate) != 0 && component.lateIndex_ < 0) {
        component.lateIndex_ = static_cast<int>(lates_.size());
        lates_.push_back(&component);
    }
}

void ComponentSystem::RemoveFromLists(Component& component) {
    if (component.updateIndex_ >= 0) {
        updates_[static_cast<std::size_t>(component.updateIndex_)] = nullptr;
        component.updateIndex_ = -1;
        updatesDirty_ = true;
    }
    if (component.lateIndex_ >= 0) {
        lates_[static_cast<std::size_t>(component.lateIndex_)] = nullptr;
        component.lateIndex_ = -1;
        latesDirty_ = true;
    }
}

void ComponentSystem::RunStarts() {
    // Starts may activate more objects; those start in this same phase.
    while (!starts_.empty()) {
        // Swapped out because a Start can enable components and so push to starts_ during the
        // loop.
        std::vector<Ref<Component>> batch;
        batch.swap(starts_);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (component == nullptr) continue;
            component->startQueued_ = false;
            // One disabled while waiting is skipped; with startQueued_ cleared, a later Enable can
            // queue it again.
            if (!component->enabledCalled_ || component->started_) continue;
            component->started_ = true;
            component->Start();
            if (component->enabledCalled_) AddToLists(*component);
        }
    }
}

// Packs in place and renumbers through the given index member: A, null, C becomes A, C, and C's
// index drops from 2 to 1.
void ComponentSystem::Compact(std::vector<Component*>& list, int Component::*index) {
    std::size_t out = 0;
    for (Component* c : list) {
        if (c == nullptr) continue;
        c->*index = static_cast<int>(out);
        list[out++] = c;
    }
    list.resize(out);
}

void ComponentSystem::RunUpdates() {
    // Fetching a few components ahead hides the memory latency of scattered objects.
    constexpr std::size_t kAhead = 8;
    // Fixed before the loop, so a component added by an Update gets its first one in the next
    // pass.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(updates_[i + kAhead]);
        if (Component* c = updates_[i]) c->Update();
    }
    if (updatesDirty_) {
        Compact(updates_, &Component::updateIndex_);
        updatesDirty_ = false;
    }
}

void ComponentSystem::RunLateUpdates() {
    const std::size_t count = lates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = lates_[i]) c->LateUpdate();
    }
    if (latesDirty_) {
        Compact(lates_, &Component::lateIndex_);
        latesDirty_ = false;
    }
}

// Children go first, and an object's enabled components are all disabled before the first
// OnDestroy among them. One that never awoke gets no OnDestroy, but its subscriptions are still
// disposed.
void ComponentSystem::Teardown(GameObject& object) {
    for (Transform* child : object.GetTransform().Children()) Teardown(child->gameObject());
    for (auto& c : object.components_) {
        if (c->enabledCalled_) Disable(*c);
    }
    object.activeInHierarchy_ = false;
    for (auto& c : object.components_) {
        if (c->awoken_) c->OnDestroy();
        c->lifetime_.Dispose();
    }
}

// Parents come first, unlike in Teardown, and awoken components are told even while disabled.
void ComponentSystem::Quit(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_) c.OnApplicationQuit();
    }
    for (Transform* child : object.GetTransform().Children()) Quit(child->gameObject());
}

void ComponentSystem::Pause(GameObject& object, bool paused) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_) c.OnApplicationPause(paused);
    }
    for (Transform* child : object.GetTransform().Children()) Pause(child->gameObject(), paused);
}

}  // namespace Platform
