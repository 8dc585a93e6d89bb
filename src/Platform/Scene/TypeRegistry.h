#pragma once
// Every type that scene files, templates and data assets may name: component classes
// (with their base), nested records and asset classes. Registration happens in explicit
// lists (no static initialisers, which static libraries drop); then the registry is sealed
// and handed to the engines that use it, before the first level loads.
/// A mistake in the lists (a name registered twice, a component registered before its
/// base) throws std::logic_error with one line naming the types; the app stops on it. So
/// does a registration after Seal(): an engine's types never change while it runs. Tests
/// that add types of their own fill a registry of their own.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Scene/TypeInfo.h"

namespace Platform {

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(TypeRegistry&&) = default;
    TypeRegistry& operator=(TypeRegistry&&) = default;

    /// Ends registration: every later Register* throws.
    void Seal() { sealed_ = true; }
    bool IsSealed() const { return sealed_; }

    /// A concrete component class; Base is Component or a component class registered before.
    template <class T, class Base>
    const TypeInfo& RegisterComponent(std::string name) {
        TypeInfo& info = AddComponentType<T, Base>(std::move(name));
        info.createComponent_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return info;
    }
    /// An abstract component class (a base that scene files may reference but not create).
    template <class T, class Base>
    const TypeInfo& RegisterAbstract(std::string name) {
        return AddComponentType<T, Base>(std::move(name));
    }
    template <class R>
    const TypeInfo& RegisterRecord(std::string name) {
        RefuseWhenSealed(name);
        if (const TypeInfo* known = Find(typeid(R))) return *known;
        TypeInfo& info = Add(std::make_unique<TypeInfo>(std::move(name), TypeCategory::Record, typeid(R), nullptr));
        info.copyRecord_ = [](void* dst, const void* src) { *static_cast<R*>(dst) = *static_cast<const R*>(src); };
        TypeBuilder<R> builder(info, *this);
        R::Describe(builder);
        return info;
    }
    template <class T>
    const TypeInfo& RegisterAsset(std::string name) {
        RefuseWhenSealed(name);
        if (const TypeInfo* known = Find(typeid(T))) return *known;
        TypeInfo& info = Add(std::make_unique<TypeInfo>(std::move(name), TypeCategory::Asset, typeid(T), nullptr));
        info.createAsset_ = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
        info.fromAsset_ = [](Asset* a) -> void* { return static_cast<T*>(a); };
        if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
            TypeBuilder<T> builder(info, *this);
            T::Describe(builder);
        }
        return info;
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    /// Every registered type by name, in name order (the schema lists them).
    const std::map<std::string, const TypeInfo*, std::less<>>& ByName() const { return byName_; }

private:
    template <class T, class Base>
    TypeInfo& AddComponentType(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
        RefuseWhenSealed(name);
        if (const TypeInfo* known = Find(typeid(T))) return const_cast<TypeInfo&>(*known);
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_same_v<Base, Component>) {
            base = Find(typeid(Base));
            // Without its base the type would silently lack the base's fields.
            if (base == nullptr) ThrowBaseNotRegistered(name, typeid(Base));
        }
        TypeInfo& info = Add(std::make_unique<TypeInfo>(std::move(name), TypeCategory::Component, typeid(T), base));
        info.callbacks_ = CallbacksOf<T>();
        info.fromComponent_ = [](Component* c) -> void* { return static_cast<T*>(c); };
        if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
            TypeBuilder<T> builder(info, *this);
            T::Describe(builder);
        }
        return info;
    }
    void RefuseWhenSealed(const std::string& name) const;
    TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    [[noreturn]] static void ThrowBaseNotRegistered(const std::string& name, const std::type_info& base);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    bool sealed_ = false;
};

}  // namespace Platform
