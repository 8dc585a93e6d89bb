#pragma once
// A registered type: a component class, a nested record or a data asset, with the fields
// it declares itself (its base's fields live in the base's TypeInfo) and its run-time
// values. Made by TypeRegistry; immutable afterwards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Platform/Scene/FieldInfo.h"

namespace Platform {

class Asset;
class Component;

enum class TypeCategory { Component, Record, Asset };

class TypeInfo {
public:
    TypeInfo(std::string name, TypeCategory category, std::type_index cppType, const TypeInfo* base)
        : name_(std::move(name)), category_(category), cppType_(cppType), base_(base) {}

    const std::string& Name() const { return name_; }
    TypeCategory Category() const { return category_; }
    std::type_index CppType() const { return cppType_; }
    const TypeInfo* Base() const { return base_; }
    bool IsAbstract() const { return !createComponent_ && !createAsset_ && category_ != TypeCategory::Record; }
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
            if (t == &other) return true;
        }
        return false;
    }

    const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    const std::vector<ValueInfo>& OwnValues() const { return values_; }
    const std::vector<MethodInfo>& OwnMethods() const { return methods_; }
    /// The named operation of this type or a base, or null.
    const MethodInfo* FindMethod(std::string_view name) const {
        for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
            for (const MethodInfo& m : t->methods_) {
                if (m.name == name) return &m;
            }
        }
        return nullptr;
    }
    /// This type's chain, the root base first.
    std::vector<const TypeInfo*> Chain() const {
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* t = this; t != nullptr; t = t->base_) chain.insert(chain.begin(), t);
        return chain;
    }

    std::uint8_t Callbacks() const { return callbacks_; }
    std::unique_ptr<Component> CreateComponent() const { return createComponent_ ? createComponent_() : nullptr; }
    std::unique_ptr<Asset> CreateAsset() const { return createAsset_ ? createAsset_() : nullptr; }
    /// The owner pointer that this type's field accessors expect, from a component or asset.
    void* OwnerOf(Component* component) const { return fromComponent_(component); }
    void* OwnerOf(Asset* asset) const { return fromAsset_(asset); }

    // Filled by TypeBuilder and TypeRegistry.
    std::vector<FieldInfo> fields_;
    std::vector<ValueInfo> values_;
    std::vector<MethodInfo> methods_;
    std::uint8_t callbacks_ = 0;
    std::function<std::unique_ptr<Component>()> createComponent_;
    std::function<std::unique_ptr<Asset>()> createAsset_;
    std::function<void*(Component*)> fromComponent_;
    std::function<void*(Asset*)> fromAsset_;
    // Records: making and copying values (array elements are records held by value).
    std::function<void(void* dst, const void* src)> copyRecord_;

private:
    std::string name_;
    TypeCategory category_;
    std::type_index cppType_;
    const TypeInfo* base_;
};

}  // namespace Platform
