/*
 * Copies an object tree in two passes. CopyTree first creates every object and component and
 * records each original with its copy in a CopyMap; CopyFields then copies the serialised fields,
 * using the map to redirect references. CopyOf runs both on a switched-off root, then parents,
 * places and activates it in that order. The public overloads differ only in the target scene and
 * in whether a world position and rotation are applied.
 */
#include "Platform/Scene/Instantiate.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/FieldInfo.h"
#include "Platform/Scene/TypeInfo.h"

namespace Platform {
namespace {

/// What was copied to what, so that references into the original point into the copy.
struct CopyMap {
    // Holds game objects, transforms and components alike, since a field may refer to any of them.
    std::unordered_map<const Object*, Object*> targets;
    // The component pairs again, in creation order, as the work list for CopyFields.
    std::vector<std::pair<const Component*, Component*>> components;

    // A target outside the copied tree is not in the map and is returned unchanged, so the copy
    // shares it with the original; null comes back as null the same way. The static_cast relies on
    // each entry pairing an original with a copy of the same type.
    template <class T>
    T* Remap(T* original) const {
        const auto it = targets.find(original);
        return it != targets.end() ? static_cast<T*>(it->second) : original;
    }
};

template <class T>
void Copy(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// Both addresses must belong to the same field declaration, as the casts are chosen by kind alone.
void CopyField(const FieldInfo& field, void* to, void* from, const CopyMap& map) {
    switch (field.kind) {
        case FieldKind::Int:
        case FieldKind::Enum: Copy<int>(to, from); return;
        case FieldKind::Float: Copy<float>(to, from); return;
        case FieldKind::Double: Copy<double>(to, from); return;
        case FieldKind::Bool: Copy<bool>(to, from); return;
        case FieldKind::String: Copy<std::string>(to, from); return;
        case FieldKind::Vec2: Copy<glm::vec2>(to, from); return;
        case FieldKind::Vec3: Copy<glm::vec3>(to, from); return;
        case FieldKind::Color: Copy<glm::vec4>(to, from); return;
        case FieldKind::Quat: Copy<glm::quat>(to, from); return;
        case FieldKind::Curve: Copy<AnimationCurve>(to, from); return;
        case FieldKind::Array: {
            const std::size_t count = field.size(from);
            // The target must have its elements before at can address them. Resizing also drops
            // surplus elements that the new component's constructor may have added.
            field.resize(to, count);
            for (std::size_t i = 0; i < count; ++i) CopyField(*field.element, field.at(to, i), field.at(from, i), map);
            return;
        }
        case FieldKind::Record:
            for (const FieldInfo& member : field.record->OwnFields()) {
                CopyField(member, member.address(to), member.address(from), map);
            }
            return;
        case FieldKind::ObjectRef:
            static_cast<Ref<GameObject>*>(to)->Reset(map.Remap(static_cast<Ref<GameObject>*>(from)->Get()));
            return;
        case FieldKind::TransformRef:
            static_cast<Ref<Transform>*>(to)->Reset(map.Remap(static_cast<Ref<Transform>*>(from)->Get()));
            return;
        // The T of Ref<T> is unknown here, so the field's own lambdas do the typed read and
        // assignment.
        case FieldKind::ComponentRef: field.assignComponent(to, map.Remap(field.readComponent(from))); return;
        // Assets are shared, not copied: both fields point to the same one.
        case FieldKind::AssetRef: field.assignAsset(to, field.readAsset(from)); return;
    }
}

/// The copy of `original` and its subtree under `parent`, components created but no
/// field copied yet. The copy's root (no parent) is left switched off.
GameObject& CopyTree(const GameObject& original, Scene& scene, GameObject* parent, CopyMap& map) {
    GameObject& copy = scene.CreateObject(original.Name(), parent);
    copy.SetLayer(original.Layer());
    // Children get their own active flag at once, but they stay inactive in effect while the root
    // above them is off.
    copy.SetActive(parent != nullptr && original.ActiveSelf());
    Transform& transform = copy.GetTransform();
    const Transform& from = original.GetTransform();
    transform.SetLocalPosition(from.LocalPosition());
    transform.SetLocalRotation(from.LocalRotation());
    transform.SetLocalScale(from.LocalScale());
    map.targets.emplace(&original, &copy);
    // The transform needs its own entry, because TransformRef fields look it up by the transform's
    // address, not by its object's.
    map.targets.emplace(&from, &transform);
    for (const auto& component : original.Components()) {
        const TypeInfo* type = component->Type();
        std::unique_ptr<Component> made = type != nullptr ? type->CreateComponent() : nullptr;
        if (made == nullptr) {
            Log::Error("Instantiate: a component of " + original.Path() + " has no registered type; it is not copied");
            // A skipped component gets no map entry, so references to it still point to the
            // original's component.
            continue;
        }
        Component* added = copy.AddComponent(std::move(made), type, type->Callbacks());
        added->SetEnabled(component->Enabled());
        map.targets.emplace(component.get(), added);
        map.components.emplace_back(component.get(), added);
    }
    // Child copies are attached to the new object, so the list being walked does not change.
    for (const Transform* child : from.Children()) CopyTree(child->gameObject(), scene, &copy, map);
    return copy;
}

// Must run after the whole tree exists: a field of the first child may refer to the last one,
// which would not be in the map yet.
void CopyFields(const CopyMap& map) {
    for (const auto& [original, copy] : map.components) {
        auto* from = const_cast<Component*>(original);
        for (const TypeInfo* type : copy->Type()->Chain()) {
            // Source and target are both converted to the class that declares the fields, so that
            // its accessors fit either one.
            void* source = type->OwnerOf(from);
            void* target = type->OwnerOf(copy);
            for (const FieldInfo& field : type->OwnFields())
                CopyField(field, field.address(target), field.address(source), map);
        }
    }
}

/// The copy is built as a switched-off root of `scene`, so that nothing wakes before every
/// field is copied and a parent inside the original cannot be copied into itself; then it
/// is parented and switched on.
GameObject& CopyOf(const GameObject& original, Scene& scene, Transform* parent, const glm::vec3* position,
                   const glm::quat* rotation) {
    CopyMap map;
    GameObject& copy = CopyTree(original, scene, nullptr, map);
    CopyFields(map);
    Transform& transform = copy.GetTransform();
    // With false the local position, rotation and scale stay as copied and are now relative to the
    // new parent.
    transform.SetParent(parent, false);
    // World values must be set after parenting, because the local values they lead to depend on
    // the parent.
    if (position != nullptr) transform.SetPosition(*position);
    if (rotation != nullptr) transform.SetRotation(*rotation);
    // Comes last, so anything that wakes sees its final fields, parent and position. A copy of a
    // switched-off original stays off.
    copy.SetActive(original.ActiveSelf());
    return copy;
}

/// The parent's scene, or the active one for a root copy.
Scene& SceneFor(const GameObject& original, Transform* parent) {
    // The original is only read; its world, which receives the copy, is not part of it.
    World& world = const_cast<World&>(original.GetScene().GetWorld());
    // The active scene is used even when the original lives in another one, such as a template's.
    return parent != nullptr ? parent->gameObject().GetScene() : world.ActiveScene();
}

}  // namespace

GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    return CopyOf(original, SceneFor(original, parent), parent, &position, &rotation);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return CopyOf(original, SceneFor(original, parent), parent, nullptr, nullptr);
}

GameObject& Instantiate(const GameObject& original, Scene& scene, Transform* parent) {
    return CopyOf(original, scene, parent, nullptr, nullptr);
}

}  // namespace Platform
