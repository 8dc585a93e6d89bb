#pragma once
// Module Engine. Owns the Engine (a World with its physics, navigation, resources,
// settings, audio and haptics), the frame step and the registration of every engine type.
// Uses every module.
//
// One running game: the World plus the services it owns (physics, navigation, resources,
// settings, audio, haptics). Step() runs one frame in the documented order: input,
// physics, starts, updates, every-frame streams, polled watches, timers, navigation
// agents, routines, after-frame work, sound sources following the listener, the placing
// of world labels, drawing, then destruction of what was destroyed.
/// The game has one Engine per process; tests make one per case, and two side by side
/// never see each other's objects. The type registry is given sealed and outlives the engine.

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/World.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/UI/WorldLabelLayout.h"

namespace Platform {

class Engine final : public World {
public:
    /// An engine that knows the engine layer's own types (EngineTypes()).
    explicit Engine(std::uint64_t seed = 1);
    /// An engine whose scenes may name the types of `types`, which must be sealed.
    explicit Engine(const TypeRegistry& types, std::uint64_t seed = 1);
    ~Engine();

    void SetSettings(std::unique_ptr<SettingsStore> settings);

    /// Runs one frame of `unscaledSeconds` wall time; `draw` runs before destruction.
    void Step(double unscaledSeconds, const std::function<void()>& draw = {});
    /// Where this frame put the labels of the 3D world on the screen.
    const WorldLabelLayout& Labels() const { return labels_; }

private:
    AudioSystem audio_;
    Haptics haptics_;
    PhysicsWorld physics_;
    NavigationWorld navigation_;
    WorldLabelLayout labels_;
    std::unique_ptr<SettingsStore> settings_;
    // Freed before the services above, which loaded assets may hold subscriptions into.
    std::unique_ptr<Resources> resources_;
};

}  // namespace Platform
