/*
 * Ties a scene object to its world: construction takes a generation slot, and changes of the
 * active flag, the parent or the components are handed to the world's ComponentSystem, which works
 * out what to enable or disable.
 */
#include "Platform/Core/GameObject.h"

#include "Platform/Core/ComponentSystem.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/World.h"

namespace Platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {
    Join(scene.GetWorld().Generations());
}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() {
    Transform* parent = transform_.Parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}

const GameObject* GameObject::Parent() const {
    const Transform* parent = transform_.Parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}

std::string GameObject::Path() const {
    const GameObject* parent = Parent();
    return parent != nullptr ? parent->Path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set even below an inactive parent, where it takes effect once the ancestors are active.
    activeSelf_ = active;
    scene_->GetWorld().Components().RefreshTree(*this);
}

void GameObject::OnParentChanged() { scene_->GetWorld().Components().RefreshTree(*this); }

Component* GameObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo* type,
                                    std::uint8_t callbacks) {
    Component* raw = component.get();
    // The component must not be null. Its fields are filled in before Refresh, which can wake and
    // enable it, so its hooks already find their owner and world.
    raw->owner_ = this;
    raw->world_ = &scene_->GetWorld();
    raw->Join(raw->world_->Generations());
    raw->type_ = type != nullptr ? type : raw->world_->TypeOf(*raw);
    raw->callbacks_ = callbacks;
    components_.push_back(std::move(component));
    transform_.MarkStructureChanged();
    scene_->GetWorld().Components().Refresh(*raw);
    return raw;
}

void GameObject::KeepAcrossScenes() {
    if (Parent() != nullptr) return;
    scene_->GetWorld().MoveToPersistent(*this);
}

void GameObject::MarkDestroyingTree() {
    // An object already flagged ends the walk here, its subtree taken as flagged by the earlier
    // call.
    if (IsDestroying()) return;
    MarkDestroying();
    transform_.MarkDestroying();
    for (auto& c : components_) c->MarkDestroying();
    for (Transform* child : transform_.Children()) child->gameObject().MarkDestroyingTree();
}

}  // namespace Platform
