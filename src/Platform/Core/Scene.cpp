/*
 * Owns a scene's objects in objects_ and lists the parentless ones in roots_, whose order drives
 * lookup and traversal. CreateObject places an object in the tree before the component system
 * refreshes it, and refreshes only in a live scene; GoLive does it for trees built earlier.
 * Release gives ownership away and Adopt takes it, neither touching roots_.
 */
#include "Platform/Core/Scene.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Platform/Core/ComponentSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

namespace Platform {

Scene::Scene(World& world, std::string name, bool live) : world_(world), name_(std::move(name)), live_(live) {}

Scene::~Scene() = default;

void Scene::GoLive() {
    if (live_) return;
    // Set before the refresh, so an object created while others wake is refreshed by CreateObject
    // itself. The loop walks a copy because roots may come and go meanwhile.
    live_ = true;
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) world_.Components().RefreshTree(*root);
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& raw = *object;
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        parent->GetTransform().AttachChild(&raw.GetTransform());
    } else {
        roots_.push_back(&raw);
    }
    if (live_) world_.Components().RefreshTree(raw);
    return raw;
}

// Takes one name per turn: A/B looks for A among the roots, then B among A's children. The first
// match in order wins without backtracking, and an empty path gives null.
const GameObject* Scene::Find(std::string_view path) const {
    const GameObject* current = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        if (current == nullptr) {
            for (const GameObject* root : roots_) {
                if (root->Name() == name) {
                    next = root;
                    break;
                }
            }
        } else {
            for (const Transform* child : current->GetTransform().Children()) {
                if (child->gameObject().Name() == name) {
                    next = &child->gameObject();
                    break;
                }
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

GameObject* Scene::Find(std::string_view path) { return const_cast<GameObject*>(std::as_const(*this).Find(path)); }

void Scene::ForEach(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (Transform* child : o.GetTransform().Children()) walk(child->gameObject());
    };
    // Only the roots are copied; child lists are walked in place, so visit must not change a list
    // being walked.
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) walk(*root);
}

void Scene::AttachRoot(GameObject& object) { roots_.push_back(&object); }

void Scene::DetachRoot(GameObject& object) {
    // Searched from the back: an object made a root a moment ago (an item in flight) is there.
    const auto it = std::find(roots_.rbegin(), roots_.rend(), &object);
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return nullptr;
    // Moved out first, so the last entry can fill the gap; the order of objects_ is not kept.
    std::unique_ptr<GameObject> owned = std::move(*it);
    *it = std::move(objects_.back());
    objects_.pop_back();
    return owned;
}

void Scene::FreeDestroyed() {
    // Roots go first: the test reads each object, which the next line may free.
    std::erase_if(roots_, [](const GameObject* o) { return o->IsDestroying(); });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroying(); });
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

}  // namespace Platform
