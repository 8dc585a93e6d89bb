#pragma once
// One running game world: the scenes and the services components use (time, input,
// random, frame ticker, message bus, settings). Step() runs one frame in the documented
// order: input, physics, starts, updates, every-frame streams, polled watches, timers,
// navigation agents, routines, after-frame work, drawing, then destruction of what was destroyed.
/// The game has one Engine per process; tests make one per case. Engine::Current() is
/// the most recently made engine that still exists.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/ComponentSystem.h"
#include "Platform/Core/FrameTicker.h"
#include "Platform/Input/Input.h"
#include "Platform/Core/MessageBus.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneList.h"
#include "Platform/Core/Screen.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/Core/Time.h"

namespace Platform {

class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    Time& GetTime() { return time_; }
    Input& GetInput() { return input_; }
    Random& GetRandom() { return random_; }
    FrameTicker& Ticker() { return ticker_; }
    MessageBus& Bus() { return bus_; }
    ComponentSystem& Components() { return components_; }
    SceneList& Scenes() { return sceneList_; }
    /// Templates and data assets, below "resources" (relative to the working folder) unless set otherwise.
    Resources& GetResources() { return *resources_; }
    PhysicsWorld& Physics() { return physics_; }
    NavigationWorld& Navigation() { return navigation_; }
    Screen& GetScreen() { return screen_; }
    const Screen& GetScreen() const { return screen_; }

    /// The settings store; an in-memory one until the app installs the save file's.
    SettingsStore& Settings() { return *settings_; }
    void SetSettings(std::unique_ptr<SettingsStore> settings);

    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    /// Tears the active scene down (hooks run, objects freed) and installs `scene`, live.
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    /// A new empty scene for a loader to fill; not live until ReplaceActiveScene.
    std::unique_ptr<Scene> MakeScene(std::string name) { return std::make_unique<Scene>(*this, std::move(name), false); }

    /// Developer keys (the money key) work only in developer mode (--dev); off by default.
    bool DeveloperMode() const { return developerMode_; }
    void SetDeveloperMode(bool on) { developerMode_ = on; }

    /// Flags the object and its subtree; they are freed at the end of the frame.
    void Destroy(GameObject& object);

    /// Runs one frame of `unscaledSeconds` wall time; `draw` runs before destruction.
    void Step(double unscaledSeconds, const std::function<void()>& draw = {});
    /// Application quit: every awake component hears OnApplicationQuit.
    void Quit();
    /// The app went to the background or came back: OnApplicationPause(paused).
    void Pause(bool paused);

private:
    friend class GameObject;
    void MoveToPersistent(GameObject& object);
    void DestroyPending();

    Time time_;
    Input input_;
    Random random_;
    MessageBus bus_;
    FrameTicker ticker_;
    ComponentSystem components_;
    SceneList sceneList_;
    PhysicsWorld physics_;
    NavigationWorld navigation_;
    Screen screen_;
    std::unique_ptr<SettingsStore> settings_;
    // Freed before the services above, which loaded assets may hold subscriptions into.
    std::unique_ptr<Resources> resources_;
    // Scenes last: their objects' subscriptions reach into the services above.
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::vector<GameObject*> destroyQueue_;
    Engine* previous_ = nullptr;
    bool developerMode_ = false;
};

}  // namespace Platform
