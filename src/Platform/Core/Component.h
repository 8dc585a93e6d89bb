#pragma once
// Base of every behaviour attached to a scene object. The Engine calls the lifecycle hooks:
// Awake when first active, OnEnable/OnDisable as it becomes active-and-enabled or not,
// Start before its first frame, Update every frame and LateUpdate after every frame (only
// for classes that override them), OnDestroy, OnApplicationQuit.
/// Owned by its GameObject. Lifetime() subscriptions end when the component is destroyed.

#include <cstdint>
#include <type_traits>

#include "Platform/Core/Object.h"
#include "Platform/Core/SubscriptionBag.h"

namespace Platform {

class World;
class GameObject;
class Transform;
class TypeInfo;

/// Which per-frame hooks a component class overrides (so only those are called).
enum ComponentCallbacks : std::uint8_t { kCallsUpdate = 1, kCallsLateUpdate = 2 };

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() { return *owner_; }
    const GameObject& gameObject() const { return *owner_; }
    Transform& transform();
    const Transform& transform() const;
    World& GetWorld() { return *world_; }
    const World& GetWorld() const { return *world_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabledCalled_; }
    bool HasStarted() const { return started_; }
    /// Counts OnDisable calls; a repeat started while enabled stops when it changes.
    int DisableCount() const { return disableCount_; }

    /// The registered type (for scene files and dumps); null for classes its world's
    /// registry does not know.
    const TypeInfo* Type() const { return type_; }

    SubscriptionBag& Lifetime() { return lifetime_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    /// The app went to the background (true) or came back (false); a phone may never
    /// come back, so this is the moment to save.
    virtual void OnApplicationPause(bool /*paused*/) {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class ComponentSystem;

    GameObject* owner_ = nullptr;
    World* world_ = nullptr;  // its scene's; kept here because game code asks every frame
    const TypeInfo* type_ = nullptr;
    SubscriptionBag lifetime_;
    int updateIndex_ = -1;
    int lateIndex_ = -1;
    int disableCount_ = 0;
    std::uint8_t callbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

/// The per-frame hooks that class T overrides, found at compile time.
template <class T>
constexpr std::uint8_t CallbacksOf() {
    std::uint8_t flags = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) flags |= kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        flags |= kCallsLateUpdate;
    return flags;
}

}  // namespace Platform
