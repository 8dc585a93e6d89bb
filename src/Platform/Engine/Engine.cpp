#include "Platform/Engine/Engine.h"

#include <cassert>

#include "Platform/Core/GameObject.h"
#include "Platform/Storage/MemorySettingsStore.h"

namespace Platform {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(std::uint64_t seed)
    : random_(seed),
      ticker_(time_),
      settings_(std::make_unique<MemorySettingsStore>()),
      resources_(std::make_unique<Resources>(*this, "resources")),
      persistentScene_(std::make_unique<Scene>(*this, "Persistent", true)),
      activeScene_(std::make_unique<Scene>(*this, "Untitled", true)),
      previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    activeScene_.reset();
    persistentScene_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current != nullptr);
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetSettings(std::unique_ptr<SettingsStore> settings) { settings_ = std::move(settings); }

void Engine::Destroy(GameObject& object) {
    if (object.IsDestroying()) return;
    object.MarkDestroyingTree();
    destroyQueue_.push_back(&object);
}

void Engine::DestroyPending() {
    if (destroyQueue_.empty()) return;
    ticker_.Routines().StopDestroyedOwners();
    // OnDestroy hooks may destroy more objects; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        for (GameObject* object : batch) {
            Transform* parent = object->GetTransform().Parent();
            if (parent != nullptr && !parent->IsDestroying()) parent->DetachChild(&object->GetTransform());
            components_.Teardown(*object);
        }
        ticker_.Routines().StopDestroyedOwners();
    }
    activeScene_->FreeDestroyed();
    persistentScene_->FreeDestroyed();
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    for (GameObject* root : activeScene_->Roots()) Destroy(*root);
    DestroyPending();
    activeScene_ = std::move(scene);
    activeScene_->GoLive();
}

void Engine::MoveToPersistent(GameObject& object) {
    Scene& from = object.GetScene();
    if (&from == persistentScene_.get()) return;
    from.DetachRoot(object);
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        persistentScene_->Adopt(from.Release(o));
        for (Transform* child : o.GetTransform().Children()) move(child->gameObject());
    };
    move(object);
    persistentScene_->AttachRoot(object);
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
    if (draw) draw();
    DestroyPending();
    sceneList_.LoadPending();
}

void Engine::Quit() {
    for (GameObject* root : std::vector<GameObject*>(persistentScene_->Roots())) components_.Quit(*root);
    for (GameObject* root : std::vector<GameObject*>(activeScene_->Roots())) components_.Quit(*root);
}

void Engine::Pause(bool paused) {
    for (GameObject* root : std::vector<GameObject*>(persistentScene_->Roots())) components_.Pause(*root, paused);
    for (GameObject* root : std::vector<GameObject*>(activeScene_->Roots())) components_.Pause(*root, paused);
}

}  // namespace Platform
