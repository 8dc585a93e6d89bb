/*
 * Runs the world's object lifecycle: destruction in two stages, scene replacement, moves to the
 * persistent scene, and quit and pause notices. Destroy only flags and queues; DestroyPending
 * later runs the teardown and then has both scenes free what was flagged. ReplaceActiveScene uses
 * the same path to empty the old scene before the new one goes live.
 */
#include "Platform/Core/World.h"

#include <functional>

#include "Platform/Core/GameObject.h"

namespace Platform {

World::World(std::uint64_t seed)
    : random_(seed),
      ticker_(time_),
      persistentScene_(std::make_unique<Scene>(*this, "Persistent", true)),
      activeScene_(std::make_unique<Scene>(*this, "Untitled", true)) {}

World::~World() { DestroyScenes(); }

void World::InstallServices(PhysicsWorld& physics, NavigationWorld& navigation, Resources& resources) {
    physics_ = &physics;
    navigation_ = &navigation;
    resources_ = &resources;
}

void World::DestroyScenes() {
    activeScene_.reset();
    persistentScene_.reset();
}

void World::Destroy(GameObject& object) {
    // A second request for a flagged object, or for one inside a flagged subtree, ends here, so it
    // is not queued again.
    if (object.IsDestroying()) return;
    object.MarkDestroyingTree();
    destroyQueue_.push_back(&object);
}

void World::DestroyPending() {
    if (destroyQueue_.empty()) return;
    ticker_.Routines().StopDestroyedOwners();
    // OnDestroy hooks may destroy more objects; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        // Hooks may push onto the queue during teardown, which could invalidate iterators if the
        // loop ran over the queue itself.
        batch.swap(destroyQueue_);
        for (GameObject* object : batch) {
            Transform* parent = object->GetTransform().Parent();
            if (parent != nullptr && !parent->IsDestroying()) parent->DetachChild(&object->GetTransform());
            components_.Teardown(*object);
        }
        ticker_.Routines().StopDestroyedOwners();
    }
    // Freeing waits until every batch is done, because later batches hold raw pointers to flagged
    // objects.
    activeScene_->FreeDestroyed();
    persistentScene_->FreeDestroyed();
}

void World::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    for (GameObject* root : activeScene_->Roots()) Destroy(*root);
    // The old scene is still the active one while its hooks run.
    DestroyPending();
    activeScene_ = std::move(scene);
    ++sceneLoads_;
    activeScene_->GoLive();
}

void World::MoveToPersistent(GameObject& object) {
    Scene& from = object.GetScene();
    if (&from == persistentScene_.get()) return;
    from.DetachRoot(object);
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        // Ownership moves object by object; the parent links inside the subtree stay as they are.
        persistentScene_->Adopt(from.Release(o));
        for (Transform* child : o.GetTransform().Children()) move(child->gameObject());
    };
    move(object);
    persistentScene_->AttachRoot(object);
}

void World::Quit() {
    // Iterates over a copy, so hooks can change the root list.
    for (GameObject* root : std::vector<GameObject*>(persistentScene_->Roots())) components_.Quit(*root);
    for (GameObject* root : std::vector<GameObject*>(activeScene_->Roots())) components_.Quit(*root);
}

void World::Pause(bool paused) {
    for (GameObject* root : std::vector<GameObject*>(persistentScene_->Roots())) components_.Pause(*root, paused);
    for (GameObject* root : std::vector<GameObject*>(activeScene_->Roots())) components_.Pause(*root, paused);
}

}  // namespace Platform
