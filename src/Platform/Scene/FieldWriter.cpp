/*
 * Turns live field values into JSON by walking the type registry's declarations. WriteComponent
 * goes through the classes of a component's type and passes each field's address to WriteValue,
 * which casts by kind and calls itself for array elements and record members. References go
 * through WriteReference, with ComponentPart adding the suffix that picks out one component. The
 * components are only read: the const_casts are there because the field accessors take mutable
 * pointers.
 */
#include "Platform/Scene/FieldWriter.h"

#include <glm/gtc/type_ptr.hpp>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/DecimalText.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Scene.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/EnumInfo.h"
#include "Platform/Scene/FieldInfo.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/TypeInfo.h"

namespace Platform {
namespace {

using nlohmann::json;

json Floats(const float* values, std::size_t count) {
    json array = json::array();
    for (std::size_t i = 0; i < count; ++i) array.push_back(DecimalText::Shortest(values[i]));
    return array;
}

/// "#Stackable" or "#Stackable:1": how a reference names `component` among its object's.
std::string ComponentPart(const Component& component) {
    const TypeInfo* type = component.Type();
    // A component without a registered type has no name to write, so the reference falls back to
    // its object alone.
    if (type == nullptr) return {};
    std::size_t index = 0;
    for (const auto& other : component.gameObject().Components()) {
        if (other.get() == &component) break;
        // Counts the earlier components that are of this type or derived from it, since a lookup
        // by type name would match those as well. With two Stackables on an object, the loop
        // passes the first (index 1) and stops at the second, giving "#Stackable:1"; for the first
        // it stops at 0 and no number is written.
        if (other->Type() != nullptr && other->Type()->IsA(*type)) ++index;
    }
    std::string part = "#";
    part += type->Name();
    if (index > 0) {
        part += ':';
        part += std::to_string(index);
    }
    return part;
}

}  // namespace

json FieldWriter::WriteComponent(const Component& component) const {
    json fields = json::object();
    const TypeInfo* type = component.Type();
    // No registered type means no known fields, so the result is an empty object, not null.
    if (type == nullptr) return fields;
    auto& owner = const_cast<Component&>(component);
    for (const TypeInfo* t : type->Chain()) {
        // Field accessors expect a pointer to the class that declares them, so the component
        // pointer is converted once for each class in the chain.
        void* typed = t->OwnerOf(&owner);
        for (const FieldInfo& field : t->OwnFields()) fields[field.name] = WriteValue(field, field.address(typed));
    }
    return fields;
}

// The address must point to a value of exactly the C++ type that field.kind stands for, because
// the casts below are unchecked.
json FieldWriter::WriteValue(const FieldInfo& field, const void* address) const {
    switch (field.kind) {
        case FieldKind::Int: return *static_cast<const int*>(address);
        case FieldKind::Float: return DecimalText::Shortest(*static_cast<const float*>(address));
        case FieldKind::Double: return *static_cast<const double*>(address);
        case FieldKind::Bool: return *static_cast<const bool*>(address);
        case FieldKind::String: return *static_cast<const std::string*>(address);
        case FieldKind::Enum: {
            const int value = *static_cast<const int*>(address);
            if (const std::string* name = field.enumInfo->NameOf(value)) return *name;
            // A value without a declared name is kept as its number, so nothing is lost.
            return value;
        }
        case FieldKind::Vec2: return Floats(glm::value_ptr(*static_cast<const glm::vec2*>(address)), 2);
        case FieldKind::Vec3: return Floats(glm::value_ptr(*static_cast<const glm::vec3*>(address)), 3);
        case FieldKind::Color: return Floats(glm::value_ptr(*static_cast<const glm::vec4*>(address)), 4);
        case FieldKind::Quat: {
            const glm::quat& q = *static_cast<const glm::quat*>(address);
            // The components are named one by one so that w comes first whatever order glm stores
            // them in.
            const float wxyz[4] = {q.w, q.x, q.y, q.z};
            return json{{"quat", Floats(wxyz, 4)}};
        }
        case FieldKind::Curve: {
            json keys = json::array();
            for (const CurveKey& key : static_cast<const AnimationCurve*>(address)->Keys()) {
                const float numbers[4] = {key.time, key.value, key.inTangent, key.outTangent};
                keys.push_back(Floats(numbers, 4));
            }
            return keys;
        }
        case FieldKind::Array: {
            json elements = json::array();
            auto* vector = const_cast<void*>(address);
            // An empty vector gives [], not null.
            const std::size_t count = field.size(address);
            for (std::size_t i = 0; i < count; ++i) elements.push_back(WriteValue(*field.element, field.at(vector, i)));
            return elements;
        }
        case FieldKind::Record: {
            json members = json::object();
            // Only the record's own fields are written; unlike WriteComponent, this does not walk
            // a chain of bases.
            for (const FieldInfo& member : field.record->OwnFields()) {
                members[member.name] = WriteValue(member, member.address(const_cast<void*>(address)));
            }
            return members;
        }
        case FieldKind::ObjectRef: {
            const GameObject* object = static_cast<const Ref<GameObject>*>(address)->Get();
            return object != nullptr ? WriteReference(*object, {}) : json(nullptr);
        }
        case FieldKind::TransformRef: {
            const Transform* transform = static_cast<const Ref<Transform>*>(address)->Get();
            // A transform is written as a reference to its object, with no component suffix; the
            // field's kind tells the two apart.
            return transform != nullptr ? WriteReference(transform->gameObject(), {}) : json(nullptr);
        }
        case FieldKind::ComponentRef: {
            const Component* component = field.readComponent(address);
            return component != nullptr ? WriteReference(component->gameObject(), ComponentPart(*component))
                                        : json(nullptr);
        }
        case FieldKind::AssetRef: {
            const Asset* asset = field.readAsset(address);
            // An asset for which the resources know no path cannot be named in a file and is
            // written as null, like an empty field.
            const std::string* path = asset != nullptr ? resources_.AssetPathOf(*asset) : nullptr;
            return path != nullptr ? json{{"asset", *path}} : json(nullptr);
        }
    }
    // Reached only if kind holds a value outside the cases above.
    return nullptr;
}

// The form depends on the scene that holds the object: a plain string for an ordinary scene, an
// object naming the template file for a template's scene.
json FieldWriter::WriteReference(const GameObject& object, const std::string& componentPart) const {
    const std::string path = object.Path();
    const std::string* templatePath = resources_.TemplatePathOf(object.GetScene());
    if (templatePath == nullptr) return path + componentPart;
    // Inside a template, paths start below its root.
    const std::size_t slash = path.find('/');
    // "Crate/Lid/Hinge" becomes "Lid/Hinge"; the root "Crate" has no slash and becomes empty, so a
    // component on it is just "#Stackable".
    const std::string inside = (slash == std::string::npos ? std::string() : path.substr(slash + 1)) + componentPart;
    json reference{{"template", *templatePath}};
    // Without a path the reference means the template's root object itself.
    if (!inside.empty()) reference["path"] = inside;
    return reference;
}

}  // namespace Platform
