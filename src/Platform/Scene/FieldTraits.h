/*
 * Describe records, when a type is registered, how its members can be handled later by code that
 * holds only a void*. Each specialisation sets the kind, and where the kind alone does not fix the
 * C++ type it adds lambdas that cast back to the real one. The field's own name and address are
 * not set here. Vectors recurse into their element type, so a vector of records or of references
 * is described by the same rules.
 */
#pragma once
// Maps a C++ member type to its field kind (int -> Int, std::vector<Ref<Table>> -> Array
// of ComponentRef, ...). Records are classes with a static Describe(TypeBuilder<R>&).

#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Transform.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/EnumInfo.h"
#include "Platform/Scene/FieldInfo.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class TypeRegistry;
/// The record type registered in `types`; a record used before it was registered throws.
const TypeInfo& RecordTypeOf(const TypeRegistry& types, std::type_index type);

// Declared but not defined, so a member whose type matches no specialisation below stops the build
// instead of being skipped at run time.
template <class M>
struct FieldTraits;

#define SANDFORGE_SIMPLE_FIELD(Type, Kind)                                                    \
    template <>                                                                               \
    struct FieldTraits<Type> {                                                                \
        static void Describe(FieldInfo& f, const TypeRegistry&) { f.kind = FieldKind::Kind; } \
    }
SANDFORGE_SIMPLE_FIELD(int, Int);
SANDFORGE_SIMPLE_FIELD(float, Float);
SANDFORGE_SIMPLE_FIELD(double, Double);
SANDFORGE_SIMPLE_FIELD(bool, Bool);
SANDFORGE_SIMPLE_FIELD(std::string, String);
SANDFORGE_SIMPLE_FIELD(glm::vec2, Vec2);
SANDFORGE_SIMPLE_FIELD(glm::vec3, Vec3);
// A glm::vec4 member is described as a Color, whatever it holds.
SANDFORGE_SIMPLE_FIELD(glm::vec4, Color);
SANDFORGE_SIMPLE_FIELD(glm::quat, Quat);
SANDFORGE_SIMPLE_FIELD(AnimationCurve, Curve);
SANDFORGE_SIMPLE_FIELD(Ref<GameObject>, ObjectRef);
SANDFORGE_SIMPLE_FIELD(Ref<Transform>, TransformRef);
#undef SANDFORGE_SIMPLE_FIELD

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    // Field code reads and writes enum members through an int pointer, so an enum with a smaller
    // underlying type would have neighbouring bytes touched.
    static_assert(sizeof(E) == sizeof(int), "enumerations are stored as int");
    static void Describe(FieldInfo& f, const TypeRegistry&) {
        f.kind = FieldKind::Enum;
        // The value E{} does not matter; its type selects the EnumInfoOf overload.
        f.enumInfo = &EnumInfoOf(E{});
    }
};

// The full specialisations for Ref<GameObject> and Ref<Transform> above take precedence over this
// one.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldTraits<Ref<T>> {
    static void Describe(FieldInfo& f, const TypeRegistry&) {
        f.kind = FieldKind::ComponentRef;
        f.target = typeid(T);
        f.assignComponent = [](void* field, Component* target) {
            T* typed = dynamic_cast<T*>(target);
            // Null clears the reference and succeeds; false means a non-null target of the wrong
            // type, and the field is then left unchanged.
            if (target != nullptr && typed == nullptr) return false;
            static_cast<Ref<T>*>(field)->Reset(typed);
            return true;
        };
        f.readComponent = [](const void* field) -> Component* { return static_cast<const Ref<T>*>(field)->Get(); };
    }
};

// Assets are held by plain pointer, so assigning one transfers no ownership.
template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldTraits<T*> {
    static void Describe(FieldInfo& f, const TypeRegistry&) {
        f.kind = FieldKind::AssetRef;
        f.target = typeid(T);
        f.assignAsset = [](void* field, Asset* target) {
            T* typed = dynamic_cast<T*>(target);
            if (target != nullptr && typed == nullptr) return false;
            *static_cast<T**>(field) = typed;
            return true;
        };
        f.readAsset = [](const void* field) -> Asset* { return *static_cast<T* const*>(field); };
    }
};

template <class R>
requires requires(TypeBuilder<R>& b) { R::Describe(b); }
struct FieldTraits<R> {
    static void Describe(FieldInfo& f, const TypeRegistry& types) {
        f.kind = FieldKind::Record;
        // The lookup runs at once, so a record must be registered before any type that has it as a
        // member.
        f.record = &RecordTypeOf(types, typeid(R));
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static void Describe(FieldInfo& f, const TypeRegistry& types) {
        f.kind = FieldKind::Array;
        auto element = std::make_shared<FieldInfo>();
        FieldTraits<E>::Describe(*element, types);
        // The vector's at already returns the element's own address, so the element's address step
        // passes it through.
        element->address = [](void* e) { return e; };
        f.element = std::move(element);
        f.size = [](const void* v) { return static_cast<const std::vector<E>*>(v)->size(); };
        f.resize = [](void* v, std::size_t n) { static_cast<std::vector<E>*>(v)->resize(n); };
        // The pointer is valid until the vector is next resized.
        f.at = [](void* v, std::size_t i) -> void* { return &(*static_cast<std::vector<E>*>(v))[i]; };
    }
};

}  // namespace Platform
