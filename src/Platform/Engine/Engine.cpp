/*
 * Builds a world around the services it owns and runs it frame by frame. The constructor hands
 * those services to the World base by reference, so each must outlive the scenes that use it. Step
 * moves the clock first, because physics and navigation are given their time from it, and leaves
 * pending destruction and scene loading until drawing is over.
 */
#include "Platform/Engine/Engine.h"

#include <stdexcept>

#include "Platform/Engine/RegisterPlatformTypes.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Platform/Storage/MemorySettingsStore.h"

namespace Platform {

Engine::Engine(std::uint64_t seed) : Engine(EngineTypes(), seed) {}

Engine::Engine(const TypeRegistry& types, std::uint64_t seed)
    : World(seed),
      settings_(std::make_unique<MemorySettingsStore>()),
      resources_(std::make_unique<Resources>(*this, "resources")) {
    if (!types.IsSealed()) throw std::logic_error("an engine needs a sealed type registry: its types must not change");
    InstallTypes(types, [](const TypeRegistry& registry, const Component& component) {
        return registry.Find(typeid(component));
    });
    InstallServices(physics_, navigation_, *resources_);
    InstallSettings(*settings_);
    InstallFeedback(audio_, haptics_);
}

// Scenes go while the services still exist: the members are destroyed only after this body has
// run.
Engine::~Engine() { DestroyScenes(); }

void Engine::SetSettings(std::unique_ptr<SettingsStore> settings) {
    // Frees the old store, so the world is pointed at the new one straight away. Null is not
    // allowed, since the next line dereferences it.
    settings_ = std::move(settings);
    InstallSettings(*settings_);
}

void Engine::Step(double unscaledSeconds, const std::function<void()>& draw) {
    time_.Advance(unscaledSeconds);
    input_.BeginFrame();
    physics_.RunUntil(time_.TimeSinceStart());
    components_.RunStarts();
    components_.RunUpdates();
    ticker_.RunEveryFrame();
    ticker_.RunObservations();
    ticker_.RunTimers();
    navigation_.Update(time_.DeltaTime());
    ticker_.RunRoutines();
    components_.RunLateUpdates();
    ticker_.RunAfterFrame();
    audio_.Update();
    labels_.Run(*this);
    if (draw) draw();
    DestroyPending();
    sceneList_.LoadPending();
}

}  // namespace Platform
