#pragma once
// Declares the serialised fields and run-time values of a type, once, in its static
// Describe(TypeBuilder<T>&):
//     static void Describe(Platform::TypeBuilder<SwapTable>& b) { b.Field("_maxCount", &SwapTable::_maxCount); }
// Fields are read from scene files by their code names; values are shown by dumps.
// A size or count that a file sets carries its bound, which the loader checks:
//     b.Field("_size", &PoolInScene::_size).Range(0, 1000);

#include <string>
#include <type_traits>

#include "Platform/Core/ObservableBool.h"
#include "Platform/Core/ObservableInt.h"
#include "Platform/Scene/FieldTraits.h"
#include "Platform/Scene/TypeInfo.h"

namespace Platform {

template <class T>
class TypeBuilder {
public:
    /// Describes `info`, a type being added to `types` (whose records its fields may hold).
    TypeBuilder(TypeInfo& info, const TypeRegistry& types) : info_(info), types_(types) {}

    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the described type");
        FieldInfo field;
        field.name = std::move(name);
        FieldTraits<M>::Describe(field, types_);
        field.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        info_.fields_.push_back(std::move(field));
        return *this;
    }

    /// The values a file may give the field declared last (each number of a vector, each
    /// element of an array); beyond them the load is refused.
    TypeBuilder& Range(double minimum, double maximum) {
        FieldInfo& field = info_.fields_.back();
        if (field.kind == FieldKind::Array) {
            auto element = std::make_shared<FieldInfo>(*field.element);
            element->minimum = minimum;
            element->maximum = maximum;
            field.element = std::move(element);
        } else {
            field.minimum = minimum;
            field.maximum = maximum;
        }
        return *this;
    }

    /// The most elements a file may give the array or curve declared last.
    TypeBuilder& MaxCount(std::size_t count) {
        info_.fields_.back().maxCount = count;
        return *this;
    }

    /// A run-time value read by a getter: int, bool, float, double, std::string or an enum.
    template <class Getter>
    TypeBuilder& Value(std::string name, Getter getter) {
        info_.values_.push_back(ValueInfo{std::move(name), [getter](const void* owner) -> ValueData {
                                              return ToValue(getter(*static_cast<const T*>(owner)));
                                          }});
        return *this;
    }

    /// A run-time value held in a member (observables included).
    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Value(std::string name, M C::*member) {
        return Value(std::move(name), [member](const T& owner) -> decltype(auto) { return (owner.*member); });
    }

    /// An operation scene data may call by name: b.Method("Hit", &Pickaxe::Hit).
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, void (C::*method)()) {
        info_.methods_.push_back(
            MethodInfo{std::move(name), [method](void* owner) { (static_cast<T*>(owner)->*method)(); }});
        return *this;
    }

private:
    template <class V>
    static ValueData ToValue(const V& v) {
        if constexpr (std::is_same_v<V, ObservableInt>) {
            return static_cast<long long>(v.Value());
        } else if constexpr (std::is_same_v<V, ObservableBool> || std::is_same_v<V, bool>) {
            return static_cast<bool>(v);
        } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
            return static_cast<long long>(v);
        } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<double>(v);
        } else {
            return std::string(v);
        }
    }

    TypeInfo& info_;
    const TypeRegistry& types_;
};

}  // namespace Platform
