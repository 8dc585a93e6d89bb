#pragma once
// The description of one serialised field or run-time value of a registered type: its
// code name, its kind and type-erased access to it. Built once by TypeBuilder; the scene
// loader, the dump and the schema all read fields through these.

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>

namespace Platform {

class Asset;
class Component;
class EnumInfo;
class TypeInfo;

enum class FieldKind {
    Int,
    Float,
    Double,
    Bool,
    String,
    Enum,
    Vec2,
    Vec3,
    Quat,
    Color,
    Curve,
    Array,
    Record,
    ObjectRef,     // Ref<GameObject>
    TransformRef,  // Ref<Transform>
    ComponentRef,  // Ref<T>, T a component type
    AssetRef,      // T*, T an Asset type
};

struct FieldInfo {
    /// Every array and curve a file gives holds at most this many elements, unless its field says less.
    static constexpr std::size_t kMaxCount = 1024;

    std::string name;
    FieldKind kind = FieldKind::Int;
    /// The address of the field inside its owner (the owner given as its declaring type).
    std::function<void*(void* owner)> address;

    // Int, Float, Double, and each number of a Vec2 or Vec3: the values a file may give (an
    // int's own range when unset). An array's bound is its element's.
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
    /// Array, Curve: the most elements a file may give.
    std::size_t maxCount = kMaxCount;

    bool HasRange() const {
        return minimum > -std::numeric_limits<double>::infinity() || maximum < std::numeric_limits<double>::infinity();
    }

    const EnumInfo* enumInfo = nullptr;     // Enum
    const TypeInfo* record = nullptr;       // Record
    std::type_index target = typeid(void);  // ComponentRef, AssetRef: the referenced C++ type

    // Array: the element description (its `address` is the identity) and the vector's operations.
    std::shared_ptr<const FieldInfo> element;
    std::function<std::size_t(const void* field)> size;
    std::function<void(void* field, std::size_t count)> resize;
    std::function<void*(void* field, std::size_t index)> at;

    // ComponentRef: assignment checks the target's type; false when it does not fit.
    std::function<bool(void* field, Component* target)> assignComponent;
    std::function<Component*(const void* field)> readComponent;
    // AssetRef
    std::function<bool(void* field, Asset* target)> assignAsset;
    std::function<Asset*(const void* field)> readAsset;
};

/// A run-time value shown by dumps (counts, flags, money).
using ValueData = std::variant<long long, double, bool, std::string>;

/// An operation without arguments that scene data may call by name (animation events,
/// buttons bound in the scene).
struct MethodInfo {
    std::string name;
    std::function<void(void* owner)> invoke;
};

struct ValueInfo {
    std::string name;
    std::function<ValueData(const void* owner)> read;
};

}  // namespace Platform
