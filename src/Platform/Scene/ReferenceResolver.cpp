/*
 * Turns the JSON value of a reference field into a target and stores it in the field. Resolve
 * chooses the route: null clears the field, an asset field goes through Resources, and the rest
 * become a base object plus a text that Split cuts into a path and a component part. FindObject
 * walks the path name by name, and then the text or the field's own type picks the component. What
 * cannot be matched is thrown as a LoadError. The file's objects must exist beforehand, since a
 * path may name one created after the field's owner.
 */
#include "Platform/Scene/ReferenceResolver.h"

#include <charconv>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/FieldInfo.h"
#include "Platform/Scene/LoadError.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/TypeRegistry.h"

namespace Platform {
namespace {

using nlohmann::json;

constexpr const char* kReferenceShape =
    "a reference: a path such as \"Zone1/Table\" or \"Zone1/Table#Stackable:0\", {\"template\": \"Items/Sand\", "
    "\"path\": \"...\"} or null";

/// "Zone1/Table#Stackable:1" split into its object path and its component part.
struct ReferenceText {
    // A view into the text that was split, so the string behind it must outlive this struct.
    std::string_view path;
    const TypeInfo* type = nullptr;  // null: no "#Type" part
    // Stays 0 when the text has no ":N", so "#Stackable" and "#Stackable:0" pick the same
    // component.
    std::size_t index = 0;
};

/// "Stackable" or "Stackable:1" (the part after '#'), from the reference `text`.
void ParseComponent(const TypeRegistry& types, std::string_view component, std::string_view text,
                    const std::string& pointer, ReferenceText& reference) {
    const std::size_t colon = component.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view digits = component.substr(colon + 1);
        // The number must use up everything after the colon: "1x" stops early, "-1" does not parse
        // as an unsigned number and a value too large for size_t sets the error, so all three are
        // refused.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), reference.index);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            throw LoadError(pointer, "expected a component index (0, 1, ...) after ':' in " + LoadError::Quote(text));
        }
        component = component.substr(0, colon);
    }
    // The registry also holds types that are not components, such as data assets, so a name that
    // is found must still pass the category check.
    reference.type = types.Find(component);
    if (reference.type == nullptr || reference.type->Category() != TypeCategory::Component) {
        throw LoadError(pointer,
                        "unknown component type " + LoadError::Quote(component) + " in " + LoadError::Quote(text));
    }
}

// Cuts at the first '#': in "Zone1/Table#Stackable:1" that is position 11, giving the path
// "Zone1/Table" and the component part "Stackable:1". Without a '#' the whole text is the path and
// the type stays null.
ReferenceText Split(const TypeRegistry& types, std::string_view text, const std::string& pointer) {
    ReferenceText reference;
    const std::size_t hash = text.find('#');
    reference.path = text.substr(0, hash);
    if (hash != std::string_view::npos) ParseComponent(types, text.substr(hash + 1), text, pointer, reference);
    return reference;
}

/// The object's component that `reference` names by type and index.
Component& NthComponent(GameObject& object, const ReferenceText& reference, std::string_view text,
                        const std::string& pointer) {
    // Counts only the components that pass IsA. For index 1 the first match compares 0 with 1 and
    // raises the count, and the second compares 1 with 1 and is returned. If the loop runs out,
    // the count is the total that the message reports.
    std::size_t seen = 0;
    for (const auto& component : object.Components()) {
        if (component->Type() == nullptr || !component->Type()->IsA(*reference.type)) continue;
        if (seen++ == reference.index) return *component;
    }
    throw LoadError(pointer, LoadError::Quote(text) + ": the object has " + std::to_string(seen) + " " +
                                 reference.type->Name() + " component" + (seen == 1 ? "" : "s"));
}

/// The registered name of the type a reference field holds, or `unknown` when it has none.
std::string TargetName(const TypeRegistry& types, const FieldInfo& field,
                       const char* unknown = "component of the field's type") {
    const TypeInfo* target = types.Find(field.target);
    return target != nullptr ? target->Name() : unknown;
}

// Without a "#Type" part the field decides, and the first component it accepts wins; with one, the
// text decides and the field may still refuse the result. The result of assignComponent tells
// whether the component fitted.
void AssignComponent(const TypeRegistry& types, const FieldInfo& field, void* address, GameObject& object,
                     const ReferenceText& reference, std::string_view text, const std::string& pointer) {
    if (reference.type == nullptr) {
        for (const auto& component : object.Components()) {
            if (field.assignComponent(address, component.get())) return;
        }
        throw LoadError(pointer, LoadError::Quote(text) + " has no " + TargetName(types, field));
    }
    // NthComponent passes over components whose Type() is null, so the message below can use
    // component.Type() unchecked.
    Component& component = NthComponent(object, reference, text, pointer);
    if (field.assignComponent(address, &component)) return;
    throw LoadError(pointer, LoadError::Quote(text) + " is a " + component.Type()->Name() + ", expected a " +
                                 TargetName(types, field));
}

// The casts rely on `address` pointing at a Ref of the type that `field.kind` names. Kinds without
// a case are treated as asset fields, so a new reference kind needs its own case.
void Clear(const FieldInfo& field, void* address) {
    switch (field.kind) {
        case FieldKind::ObjectRef: static_cast<Ref<GameObject>*>(address)->Reset(); return;
        case FieldKind::TransformRef: static_cast<Ref<Transform>*>(address)->Reset(); return;
        case FieldKind::ComponentRef: field.assignComponent(address, nullptr); return;
        default: field.assignAsset(address, nullptr); return;
    }
}

}  // namespace

// `scene` is read only when `base` is null, so it may be null if a base is given. An empty path
// means the base itself and is an error without one.
GameObject& ReferenceResolver::FindObject(std::string_view path, const Scene* scene, GameObject* base,
                                          const std::string& pointer) {
    if (path.empty()) {
        if (base != nullptr) return *base;
        throw LoadError(pointer, "expected an object path, got an empty one");
    }
    GameObject* current = base;
    std::size_t start = 0;
    // The "<=" gives a trailing slash one more pass: "Zone1/" has size 6, so start 6 yields an
    // empty name, which is refused. "Zone1/Table" ends with start 12, past its size of 11.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        // The parent searched in this step, for the messages; at "Table" in "Zone1/Table" start is
        // 6, and start - 1 leaves "Zone1" without its slash.
        const std::string where = start == 0 ? (base != nullptr ? "the template's root" : "the scene")
                                             : LoadError::Quote(path.substr(0, start - 1));
        if (name.empty()) throw LoadError(pointer, "empty object name in the path " + LoadError::Quote(path));
        GameObject* found = nullptr;
        // Counting goes on after the first match so that siblings sharing a name are reported as
        // ambiguous; stopping early would bind to whichever comes first.
        int matches = 0;
        auto consider = [&](GameObject& candidate) {
            if (candidate.Name() != name) return;
            if (matches++ == 0) found = &candidate;
        };
        if (current != nullptr) {
            for (Transform* child : current->GetTransform().Children()) consider(child->gameObject());
        } else {
            for (GameObject* root : scene->Roots()) consider(*root);
        }
        if (matches == 0) {
            throw LoadError(pointer, "no object at " + LoadError::Quote(path) + ": " + where + " has no object " +
                                         LoadError::Quote(name));
        }
        if (matches > 1) {
            throw LoadError(pointer, "ambiguous path " + LoadError::Quote(path) + ": " + where + " has " +
                                         std::to_string(matches) + " objects named " + LoadError::Quote(name));
        }
        current = found;
        start = slash + 1;
    }
    return *current;
}

// The text is passed twice because here the component part is also the whole reference that
// messages quote.
Component& ReferenceResolver::FindComponent(GameObject& object, std::string_view typeAndIndex,
                                            const std::string& pointer) {
    ReferenceText reference;
    ParseComponent(object.GetScene().GetWorld().Types(), typeAndIndex, typeAndIndex, pointer, reference);
    return NthComponent(object, reference, typeAndIndex, pointer);
}

void ReferenceResolver::Resolve(const PendingReference& reference) const {
    const TypeRegistry& types = resources_.GetWorld().Types();
    // The field and value are reached through pointers, and `text` further down is a view into the
    // JSON string, so the parsed document must still exist during this call.
    const FieldInfo& field = *reference.field;
    const json& value = *reference.value;
    const std::string& pointer = reference.pointer;
    if (value.is_null()) {
        Clear(field, reference.address);
        return;
    }
    if (field.kind == FieldKind::AssetRef) {
        // Exactly one key is allowed, so a stray key beside "asset" is an error. The contains test
        // must come first: operator[] on a const json requires the key to exist.
        if (!value.is_object() || value.size() != 1 || !value.contains("asset") || !value["asset"].is_string()) {
            throw LoadError(pointer, "expected {\"asset\": \"Data/Database\"} or null");
        }
        const std::string& path = value["asset"].get_ref<const std::string&>();
        std::string error;
        // Locating first separates two failures: a bad path is reported at this pointer in this
        // file, while an error from LoadAsset is already a whole line about the other file and
        // passes through unchanged.
        if (!resources_.Locate(path, &error))
            throw LoadError(pointer, "asset " + LoadError::Quote(path) + ": " + error);
        Asset* asset = resources_.LoadAsset(path, &error);
        if (asset == nullptr) throw LoadError::WholeLine(error);
        if (!field.assignAsset(reference.address, asset)) {
            throw LoadError(pointer, "asset " + LoadError::Quote(path) + " is a " + asset->Type()->Name() +
                                         ", expected a " + TargetName(types, field, "different asset type"));
        }
        return;
    }

    GameObject* base = templateRoot_;
    std::string_view text;
    if (value.is_string()) {
        // Both are null for a data asset, which leaves FindObject no object or scene to start
        // from.
        if (scene_ == nullptr && templateRoot_ == nullptr) {
            throw LoadError(pointer, "a data asset can reference only resources: expected {\"template\": ...} or null");
        }
        text = value.get_ref<const std::string&>();
    } else if (value.is_object()) {
        // The loaded template's root replaces the base, so the path is followed inside that
        // template. Without "path" the text stays empty, which means the root itself.
        base = LoadTemplate(pointer, value);
        if (value.contains("path")) text = value["path"].get_ref<const std::string&>();
    } else {
        throw LoadError(pointer, std::string("expected ") + kReferenceShape);
    }
    const ReferenceText parsed = Split(types, text, pointer);
    GameObject& object = FindObject(parsed.path, scene_, base, pointer);
    if (field.kind == FieldKind::ComponentRef) {
        AssignComponent(types, field, reference.address, object, parsed, text, pointer);
        return;
    }
    // Refused here because an object or transform field would otherwise drop the component part
    // without notice.
    if (parsed.type != nullptr) {
        throw LoadError(pointer, "expected the path of an object (no \"#Type\" part), got " + LoadError::Quote(text));
    }
    // Component and asset fields have returned by now; any other kind that got this far would be
    // written as a Ref<Transform>.
    if (field.kind == FieldKind::ObjectRef) {
        static_cast<Ref<GameObject>*>(reference.address)->Reset(&object);
    } else {
        static_cast<Ref<Transform>*>(reference.address)->Reset(&object.GetTransform());
    }
}

GameObject* ReferenceResolver::LoadTemplate(const std::string& pointer, const json& value) const {
    // The expected size depends on "path": 2 keys with it, 1 without. An object with "template"
    // and a misspelt "pth" has 2 keys where 1 is expected and is refused.
    const bool known = value.contains("template") && value["template"].is_string() &&
                       value.size() == (value.contains("path") ? 2u : 1u) &&
                       (!value.contains("path") || value["path"].is_string());
    if (!known) throw LoadError(pointer, std::string("expected ") + kReferenceShape);
    return &Template(value["template"].get_ref<const std::string&>(), pointer);
}

GameObject& ReferenceResolver::Template(const std::string& path, const std::string& pointer) const {
    std::string error;
    if (!resources_.Locate(path, &error)) throw LoadError(pointer, "template " + LoadError::Quote(path) + ": " + error);
    GameObject* root = resources_.LoadTemplate(path, &error);
    if (root == nullptr) throw LoadError::WholeLine(error);
    return *root;
}

}  // namespace Platform
