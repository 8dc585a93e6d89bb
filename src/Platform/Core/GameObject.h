#pragma once
// A scene object: a name, a layer, an own active flag and the derived in-hierarchy flag,
// a transform with ordered children, and components.
/// Owned by its Scene; freed only at the end of a frame (Engine::Destroy). Components are
/// owned by the object.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

namespace Platform {

class Scene;

class GameObject final : public Object {
public:
    /// Layers are 0 to 31, one bit each in a layer mask.
    static constexpr int kLayerCount = 32;

    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activation cascades to the children: components are enabled or disabled in order.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() { return *scene_; }
    const Scene& GetScene() const { return *scene_; }
    GameObject* Parent();
    const GameObject* Parent() const;
    /// "Zone1/Quarry/Rock1": names from the root down.
    std::string Path() const;

    /// Adds a component made elsewhere (the scene loader); type may be null.
    Component* AddComponent(std::unique_ptr<Component> component, const TypeInfo* type, std::uint8_t callbacks);
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component), nullptr, CallbacksOf<T>());
        return raw;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Look-ups through a const object give const components, so readers (the renderer)
    // cannot change what they find.
    template <class T>
    T* GetComponent() {
        return const_cast<T*>(std::as_const(*this).GetComponent<T>());
    }
    template <class T>
    const T* GetComponent() const {
        for (const auto& c : components_) {
            if (const auto* t = dynamic_cast<const T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() {
        return const_cast<T*>(std::as_const(*this).GetComponentInParent<T>());
    }
    template <class T>
    const T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->Parent()) {
            if (const T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    /// This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren() {
        return const_cast<T*>(std::as_const(*this).GetComponentInChildren<T>());
    }
    template <class T>
    const T* GetComponentInChildren() const {
        if (const T* t = GetComponent<T>()) return t;
        for (const Transform* child : transform_.Children()) {
            if (const T* t = child->gameObject().GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }

    /// Moves this root object into the scene that survives scene changes.
    void KeepAcrossScenes();

private:
    friend class ComponentSystem;
    friend class World;
    friend class Scene;
    friend class Transform;

    void OnParentChanged();
    void MarkDestroyingTree();

    Scene* scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when its scene goes live
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Platform
