#pragma once
// Module Core. Owns scene objects, components and their lifecycle, transforms, scenes,
// handles, observables, the message bus, the frame ticker and routines, time, random, log.
// Uses Input only.
//
// The core of one running game world: its scenes, the component lifecycle, the generation
// table its weak handles read, and the services every module's components reach (time,
// input, random, frame ticker, message bus, screen, the slots for provided services).
// Services of higher modules (physics, navigation, resources, settings, audio, haptics,
// the type registry) are owned by the Engine, which installs them here so lower modules
// reach them through their component's world without depending on the Engine.
/// One World per Engine. Nothing here is shared between worlds: two in one process never
/// see each other's objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/ComponentSystem.h"
#include "Platform/Core/EnabledLists.h"
#include "Platform/Core/FrameTicker.h"
#include "Platform/Core/GenerationTable.h"
#include "Platform/Core/MessageBus.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneList.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/ServiceLocator.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"

namespace Platform {

class AudioSystem;
class Component;
class Haptics;
class NavigationWorld;
class PhysicsWorld;
class Resources;
class SettingsStore;
class TypeInfo;
class TypeRegistry;

class World {
public:
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Random& GetRandom() { return random_; }
    FrameTicker& Ticker() { return ticker_; }
    MessageBus& Bus() { return bus_; }
    ComponentSystem& Components() { return components_; }
    SceneList& Scenes() { return sceneList_; }
    Screen& GetScreen() { return screen_; }
    /// This world's lists of enabled cameras, canvases, drawables and the like.
    EnabledLists& Enabled() { return enabled_; }
    const EnabledLists& Enabled() const { return enabled_; }
    const Screen& GetScreen() const { return screen_; }
    /// The generation table of this world's objects (weak handles read it).
    GenerationTable& Generations() { return generations_; }
    /// Services a higher layer provides to this world (the app's analytics).
    ServiceLocator& Services() { return services_; }
    const ServiceLocator& Services() const { return services_; }

    PhysicsWorld& Physics() const { return *physics_; }
    NavigationWorld& Navigation() const { return *navigation_; }
    /// Templates and data assets, below "resources" (relative to the working folder) unless set otherwise.
    Resources& GetResources() const { return *resources_; }
    /// The settings store; an in-memory one until the app installs the save file's.
    SettingsStore& Settings() const { return *settings_; }
    /// Sounds: counted always, heard once the app opens an output.
    AudioSystem& GetAudio() const { return *audio_; }
    /// Haptic pulses: counted always, felt where the app gives a device.
    Haptics& GetHaptics() const { return *haptics_; }
    /// Every type scene files of this world may name; complete before the first scene loads.
    const TypeRegistry& Types() const { return *types_; }
    /// The registered type of a component, as a component added from code gets it; null
    /// for classes the registry does not know.
    const TypeInfo* TypeOf(const Component& component) const { return typeOf_(*types_, component); }

    Scene& ActiveScene() { return *activeScene_; }
    const Scene& ActiveScene() const { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    const Scene& PersistentScene() const { return *persistentScene_; }
    /// Tears the active scene down (hooks run, objects freed) and installs `scene`, live.
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    /// How many scenes ReplaceActiveScene has installed, so a frame that loaded one can be told apart.
    long SceneLoads() const { return sceneLoads_; }
    /// A new empty scene for a loader to fill; not live until ReplaceActiveScene.
    std::unique_ptr<Scene> MakeScene(std::string name) {
        return std::make_unique<Scene>(*this, std::move(name), false);
    }

    /// Developer keys (the money key) work only in developer mode (--dev); off by default.
    bool DeveloperMode() const { return developerMode_; }
    void SetDeveloperMode(bool on) { developerMode_ = on; }

    /// Flags the object and its subtree; they are freed at the end of the frame.
    void Destroy(GameObject& object);

    /// Application quit: every awake component hears OnApplicationQuit.
    void Quit();
    /// The app went to the background or came back: OnApplicationPause(paused).
    void Pause(bool paused);

protected:
    explicit World(std::uint64_t seed);
    ~World();

    /// Called by the Engine once its services exist; they outlive the scenes.
    void InstallServices(PhysicsWorld& physics, NavigationWorld& navigation, Resources& resources);
    void InstallSettings(SettingsStore& settings) { settings_ = &settings; }
    /// How a component's type is found in the registry (the Engine knows the registry's API).
    using TypeFinder = const TypeInfo* (*)(const TypeRegistry& types, const Component& component);
    void InstallTypes(const TypeRegistry& types, TypeFinder finder) {
        types_ = &types;
        typeOf_ = finder;
    }
    void InstallFeedback(AudioSystem& audio, Haptics& haptics) {
        audio_ = &audio;
        haptics_ = &haptics;
    }
    /// Frees every object flagged for destruction, running their hooks first.
    void DestroyPending();
    /// Tears both scenes down while the services they reach still exist.
    void DestroyScenes();

    // First, so that they outlive every object: objects give their slots back, and
    // components take themselves off their lists.
    GenerationTable generations_;
    EnabledLists enabled_;
    ServiceLocator services_;
    Time time_;
    Input input_;
    Random random_;
    MessageBus bus_;
    FrameTicker ticker_;
    ComponentSystem components_;
    SceneList sceneList_;
    Screen screen_;

private:
    friend class GameObject;
    void MoveToPersistent(GameObject& object);

    PhysicsWorld* physics_ = nullptr;
    NavigationWorld* navigation_ = nullptr;
    Resources* resources_ = nullptr;
    SettingsStore* settings_ = nullptr;
    AudioSystem* audio_ = nullptr;
    Haptics* haptics_ = nullptr;
    const TypeRegistry* types_ = nullptr;
    TypeFinder typeOf_ = nullptr;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    long sceneLoads_ = 0;
    std::vector<GameObject*> destroyQueue_;
    bool developerMode_ = false;
};

}  // namespace Platform
