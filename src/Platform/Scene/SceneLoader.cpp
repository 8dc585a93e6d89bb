/*
 * Builds a Scene from JSON in two passes over shared loader state. CreateObjects walks the
 * document depth-first, making objects, template copies and components, while fields_ collects the
 * references it reads; ResolveReferences then connects them, so it has to run second. The first
 * pass sets scene_ and templateRoot_ for the second, and objectCount_ is never reset, so a loader
 * serves one document. Problems are thrown as LoadError with their place in the JSON, and LoadFile
 * and LoadText turn them into null and a one-line message.
 */
#include "Platform/Scene/SceneLoader.h"

#include <algorithm>
#include <functional>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/JsonFile.h"
#include "Platform/Scene/LoadError.h"
#include "Platform/Scene/ReferenceResolver.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/TypeRegistry.h"

namespace Platform {
namespace {

using nlohmann::json;

constexpr int kLayerCount = GameObject::kLayerCount;
constexpr std::string_view kObjectKeys[] = {"name",     "layer", "active",     "position",
                                            "rotation", "scale", "components", "children"};
constexpr std::string_view kPlacedKeys[] = {"name",     "place", "layer",     "active",  "position",
                                            "rotation", "scale", "overrides", "children"};
constexpr std::string_view kOverrideKeys[] = {"path", "component", "fields", "children"};

// Null means the key is absent. A key written with the value null is still found, so "layer": null
// reaches the type check and is refused rather than skipped. The pointer leads into object and
// lasts no longer than it.
const json* Member(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
}

const json& ArrayAt(const json& value, const JsonLocation& at, const char* of) {
    if (!value.is_array()) throw LoadError(at, std::string("expected an array of ") + of);
    return value;
}

/// Refuses the first member of `object` that is not one of `keys`; `known` lists them for the message.
template <std::size_t N>
void CheckKeys(const json& object, const JsonLocation& at, const std::string_view (&keys)[N], const char* known) {
    // nlohmann::json keeps keys sorted, so of several unknown keys the first in sorted order is
    // reported, whatever their order in the file.
    for (const auto& [key, value] : object.items()) {
        if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) {
            throw LoadError(JsonLocation(at, key), "unknown key " + LoadError::Quote(key) + " (" + known + ")");
        }
    }
}

// Writes error only on failure, when it must point to a string; on success the string keeps its
// old content. LoadError is caught ahead of std::exception because it knows the place in the JSON,
// while other exceptions offer just their what() text.
std::unique_ptr<Scene> Guarded(const std::string& label, std::string* error,
                               const std::function<std::unique_ptr<Scene>()>& load) {
    try {
        return load();
    } catch (const LoadError& e) {
        *error = e.Format(label);
    } catch (const std::exception& e) {
        *error = LoadError::OneLine(label + ": " + e.what());
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::LoadFile(Resources& resources, const std::filesystem::path& file,
                                             std::string* error) {
    // Reading happens inside the lambda so that a failure to read or parse the file also ends in
    // *error. The file's stem names the scene: "Levels/Zone1.json" gives "Zone1".
    return Guarded(file.generic_string(), error,
                   [&] { return Load(resources, JsonFile::Read(file), file.stem().string()); });
}

std::unique_ptr<Scene> SceneLoader::LoadText(Resources& resources, std::string_view text, const std::string& label,
                                             std::string* error) {
    // There is no file name here, so label also becomes the name of the scene.
    return Guarded(label, error, [&] { return Load(resources, JsonFile::Parse(text), label); });
}

void SceneLoader::InstallSceneList(World& world) {
    // The stored function keeps a reference to world, so world has to outlive every call made
    // through the scene list.
    world.Scenes().SetLoader([&world](const std::string& path) {
        std::string error;
        std::unique_ptr<Scene> scene = LoadFile(world.GetResources(), path, &error);
        // The new scene is complete before the active one is replaced, so a file that fails to
        // load is logged and the current scene stays.
        if (scene == nullptr) {
            Log::Error(error);
            return false;
        }
        world.ReplaceActiveScene(std::move(scene));
        return true;
    });
}

// The unique_ptr owns the scene during both passes: if either throws, the half-built scene is
// destroyed on the way out.
std::unique_ptr<Scene> SceneLoader::Load(Resources& resources, const json& document, std::string name) {
    std::unique_ptr<Scene> scene = resources.GetWorld().MakeScene(std::move(name));
    SceneLoader loader(resources);
    loader.CreateObjects(document, *scene, false);
    loader.ResolveReferences();
    return scene;
}

// Checks all top-level keys before it creates the first object. For a template, scene must have no
// roots yet, because the template's root is taken afterwards as the first root of the scene.
void SceneLoader::CreateObjects(const json& document, Scene& scene, bool isTemplate) {
    scene_ = &scene;
    const JsonLocation root;
    if (!document.is_object()) throw LoadError(root, "expected an object {\"objects\": [...]}");
    for (const auto& [key, value] : document.items()) {
        if (key == "$schema") {
            if (!value.is_string()) throw LoadError(JsonLocation(root, "$schema"), "expected a string");
        } else if (key != "objects") {
            throw LoadError(JsonLocation(root, key),
                            "unknown key " + LoadError::Quote(key) + " (a file has \"$schema\" and \"objects\")");
        }
    }
    const json* objects = Member(document, "objects");
    if (objects == nullptr) throw LoadError(root, "expected the key \"objects\"");
    const JsonLocation objectsAt(root, "objects");
    ArrayAt(*objects, objectsAt, "objects");
    if (isTemplate && objects->size() != 1) {
        throw LoadError(objectsAt,
                        "expected exactly one object, the template's root; got " + std::to_string(objects->size()));
    }
    for (std::size_t i = 0; i < objects->size(); ++i) CreateObject((*objects)[i], JsonLocation(objectsAt, i), nullptr);
    if (isTemplate) templateRoot_ = scene.Roots().front();
}

// Runs after the whole document has been created because a reference may name an object that comes
// later in the file. For a scene templateRoot_ is null; for a template it is the base that paths
// start from.
void SceneLoader::ResolveReferences() {
    const ReferenceResolver resolver(resources_, scene_, templateRoot_);
    for (const PendingReference& reference : fields_.References()) resolver.Resolve(reference);
}

// Creates one object, then its components, then its children through CreateChildren, which calls
// back here, so a parent always exists before its children. The key "place" alone decides between
// a plain object and a template copy, and each kind has its own list of allowed keys. A null
// parent makes a root.
void SceneLoader::CreateObject(const json& object, const JsonLocation& at, GameObject* parent) {
    if (!object.is_object()) throw LoadError(at, "expected an object {\"name\": ...}");
    if (object.contains("place")) {
        PlaceTemplate(object, at, parent);
        return;
    }
    CheckKeys(object, at, kObjectKeys,
              "an object has name, layer, active, position, rotation, scale, components, children; "
              "one that places a template has place and overrides instead of components");
    // Counted before creation, so object number 4097 is refused without being made.
    CountObjects(1, at);
    GameObject& created = scene_->CreateObject(ReadName(object, at), parent);
    ReadSettings(object, at, created);
    if (const json* components = Member(object, "components")) {
        const JsonLocation componentsAt(at, "components");
        ArrayAt(*components, componentsAt, "components");
        if (components->size() > kMaxComponents) {
            throw LoadError(componentsAt, "expected at most " + std::to_string(kMaxComponents) + " components, got " +
                                              std::to_string(components->size()));
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            CreateComponent(created, (*components)[i], JsonLocation(componentsAt, i));
        }
    }
    CreateChildren(object, at, created);
}

// Copies a template and then changes the copy in a fixed order: name, settings, overrides,
// children. Later steps build on earlier ones, and the changes go to the copy, not to the
// original, which other placements use too.
void SceneLoader::PlaceTemplate(const json& object, const JsonLocation& at, GameObject* parent) {
    CheckKeys(object, at, kPlacedKeys,
              "a placed template has name, place, layer, active, position, rotation, scale, overrides, children");
    const std::string& name = ReadName(object, at);
    // CreateObject comes here only when "place" exists, so the pointer is not null.
    const json& place = *Member(object, "place");
    const JsonLocation placeAt(at, "place");
    if (!place.is_string())
        throw LoadError(placeAt, "expected the resource path of a template, such as \"Stations/SellTable\"");
    const std::string& path = place.get_ref<const std::string&>();
    // Has to come before the template is requested below. If A places B and B places A, the inner
    // "place" finds A still loading and stops here instead of going round without end.
    if (resources_.IsLoadingTemplate(path)) {
        throw LoadError(placeAt, "expected a template that is not being loaded: " + LoadError::Quote(path) +
                                     " places itself, directly or through the templates it uses");
    }
    const GameObject& original = ReferenceResolver(resources_, scene_, templateRoot_).Template(path, placeAt.Pointer());
    // Counts the template root and everything below it before copying. In a file that only places
    // a template of 100 objects, 40 copies make 4000 and pass; the 41st would make 4100, over the
    // 4096 allowed, and is refused.
    CountObjects(HierarchySize(original.GetTransform()), at);
    GameObject& copy = Instantiate(original, *scene_, parent != nullptr ? &parent->GetTransform() : nullptr);
    copy.SetName(name);
    ReadSettings(object, at, copy);
    if (const json* overrides = Member(object, "overrides")) {
        const JsonLocation overridesAt(at, "overrides");
        ArrayAt(*overrides, overridesAt, "overrides");
        // Overrides apply in file order, so one can address an object that an earlier one added.
        // Objects from this entry's own "children" are created afterwards and cannot be addressed
        // here.
        for (std::size_t i = 0; i < overrides->size(); ++i)
            ApplyOverride(copy, (*overrides)[i], JsonLocation(overridesAt, i));
    }
    CreateChildren(object, at, copy);
}

// Accepts "component" with "fields", "children", or all three; the checks refuse one of the first
// two without the other, and an entry with nothing to do. Without "path" the target is the root of
// the copy.
void SceneLoader::ApplyOverride(GameObject& copy, const json& entry, const JsonLocation& at) {
    if (!entry.is_object())
        throw LoadError(at, "expected an object {\"path\": ..., \"component\": ..., \"fields\": {...}}");
    CheckKeys(entry, at, kOverrideKeys, "an override has path, component, fields, children");
    GameObject* target = &copy;
    if (const json* path = Member(entry, "path")) {
        const JsonLocation pathAt(at, "path");
        if (!path->is_string())
            throw LoadError(pathAt, "expected a path inside the placed template, such as \"Pile/StackPoint\"");
        target = &ReferenceResolver::FindObject(path->get_ref<const std::string&>(), scene_, &copy, pathAt.Pointer());
    }
    const json* component = Member(entry, "component");
    const json* fields = Member(entry, "fields");
    if (component != nullptr && fields == nullptr)
        throw LoadError(at, "expected the key \"fields\" with \"component\"");
    if (component == nullptr && fields != nullptr)
        throw LoadError(at, "expected the key \"component\" naming whose fields these are");
    if (component == nullptr && !entry.contains("children")) {
        throw LoadError(at, "expected \"component\" and \"fields\", or \"children\"");
    }
    if (component != nullptr) {
        const JsonLocation componentAt(at, "component");
        if (!component->is_string()) {
            throw LoadError(componentAt,
                            "expected a component type, with \":N\" for its Nth one, such as \"MeshRenderer:1\"");
        }
        Component& found = ReferenceResolver::FindComponent(*target, component->get_ref<const std::string&>(),
                                                            componentAt.Pointer());
        // The checks above leave fields non-null whenever component is. Only "enabled" is reserved
        // here: the component already exists, so "type" has no meaning as it does in
        // CreateComponent.
        ReadFields(found, *fields, JsonLocation(at, "fields"), {"enabled"});
    }
    CreateChildren(entry, at, *target);
}

// The total covers plain objects and every object inside placed copies. It is checked after
// adding, so exactly kMaxObjects is still accepted.
void SceneLoader::CountObjects(std::size_t added, const JsonLocation& at) {
    objectCount_ += added;
    if (objectCount_ > kMaxObjects) {
        throw LoadError(
            at, "expected at most " + std::to_string(kMaxObjects) + " objects in one file, placed copies included");
    }
}

// Each call counts its own transform and adds its subtrees: a root with two children, one of which
// has a child, gives 1 + 1 + 2 = 4.
std::size_t SceneLoader::HierarchySize(const Transform& root) {
    std::size_t size = 1;
    for (const Transform* child : root.Children()) size += HierarchySize(*child);
    return size;
}

// Returns a reference into the JSON document, so it is valid only while the document lives. Both
// callers read the name before they create anything, so a bad one leaves no object behind.
const std::string& SceneLoader::ReadName(const json& object, const JsonLocation& at) {
    const json* name = Member(object, "name");
    const JsonLocation nameAt(at, "name");
    if (name == nullptr) throw LoadError(at, "expected the key \"name\"");
    if (!name->is_string() || name->get_ref<const std::string&>().empty())
        throw LoadError(nameAt, "expected a non-empty string");
    const std::string& text = name->get_ref<const std::string&>();
    if (text.find_first_of("/#") != std::string::npos) {
        throw LoadError(nameAt,
                        "expected a name without '/' and '#' (references use them), got " + LoadError::Quote(text));
    }
    return text;
}

// Touches only what the JSON gives. A placed copy therefore keeps the template's value for each
// key left out, and a new object keeps its defaults.
void SceneLoader::ReadSettings(const json& object, const JsonLocation& at, GameObject& target) {
    Transform& transform = target.GetTransform();
    if (const json* layer = Member(object, "layer")) {
        // The range is checked in 64 bits before narrowing to int; otherwise 4294967296 would wrap
        // to layer 0. A number written as 2.0 is not an integer to nlohmann::json and is refused.
        if (!layer->is_number_integer() || layer->get<std::int64_t>() < 0 ||
            layer->get<std::int64_t>() >= kLayerCount) {
            throw LoadError(JsonLocation(at, "layer"),
                            "expected a layer number from 0 to " + std::to_string(kLayerCount - 1));
        }
        target.SetLayer(layer->get<int>());
    }
    if (const json* active = Member(object, "active")) {
        if (!active->is_boolean()) throw LoadError(JsonLocation(at, "active"), "expected true or false");
        target.SetActive(active->get<bool>());
    }
    if (const json* position = Member(object, "position")) {
        // Position, rotation and scale are local, so on a child they are relative to its parent.
        transform.SetLocalPosition(FieldReader::ReadVec3(*position, JsonLocation(at, "position")));
    }
    if (const json* rotation = Member(object, "rotation")) {
        transform.SetLocalRotation(FieldReader::ReadRotation(*rotation, JsonLocation(at, "rotation")));
    }
    if (const json* scale = Member(object, "scale")) {
        transform.SetLocalScale(FieldReader::ReadVec3(*scale, JsonLocation(at, "scale")));
    }
}

// Serves plain objects, placed copies and override entries alike; without "children" it does
// nothing. Recursion goes as deep as the file nests its objects.
void SceneLoader::CreateChildren(const json& object, const JsonLocation& at, GameObject& parent) {
    const json* children = Member(object, "children");
    if (children == nullptr) return;
    const JsonLocation childrenAt(at, "children");
    ArrayAt(*children, childrenAt, "objects");
    for (std::size_t i = 0; i < children->size(); ++i)
        CreateObject((*children)[i], JsonLocation(childrenAt, i), &parent);
}

// Every check on the type comes before AddComponent, so an unknown, abstract or non-component type
// never reaches the object.
void SceneLoader::CreateComponent(GameObject& owner, const json& component, const JsonLocation& at) {
    if (!component.is_object()) throw LoadError(at, "expected an object {\"type\": ...}");
    const json* typeName = Member(component, "type");
    const JsonLocation typeAt(at, "type");
    if (typeName == nullptr) throw LoadError(at, "expected the key \"type\"");
    if (!typeName->is_string()) throw LoadError(typeAt, "expected the name of a component type");
    const std::string& name = typeName->get_ref<const std::string&>();
    const TypeInfo* type = resources_.GetWorld().Types().Find(name);
    if (type == nullptr) throw LoadError(typeAt, "unknown component type " + LoadError::Quote(name));
    if (type->Category() != TypeCategory::Component)
        throw LoadError(typeAt, "expected a component type, " + name + " is not one");
    if (type->IsAbstract()) throw LoadError(typeAt, "expected a concrete component type, " + name + " is abstract");

    Component& added = *owner.AddComponent(type->CreateComponent(), type, type->Callbacks());
    // In a scene file the fields sit beside "type" and "enabled" in one JSON object, so both names
    // are passed as reserved to keep them from being read as fields.
    ReadFields(added, component, at, {"type", "enabled"});
}

// Shared by new components and overrides. The component must have a type, since Type() is
// dereferenced. References found among the fields wait in fields_ until ResolveReferences.
void SceneLoader::ReadFields(Component& component, const json& fields, const JsonLocation& at,
                             std::initializer_list<std::string_view> reserved) {
    fields_.ReadComponent(*component.Type(), component, fields, at, reserved);
    // Without the key the component keeps the state it has, which for an override is that of the
    // copy.
    if (const json* enabled = Member(fields, "enabled")) {
        if (!enabled->is_boolean()) throw LoadError(JsonLocation(at, "enabled"), "expected true or false");
        component.SetEnabled(enabled->get<bool>());
    }
}

}  // namespace Platform
