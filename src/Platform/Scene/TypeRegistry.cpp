/*
 * Keeps the registered types and finds them by name or by C++ type. The header's Register
 * templates check the seal, look for the type, then call Add before describing its fields. A
 * lookup made while describing therefore finds that type and earlier ones, but none registered
 * later.
 */
#include "Platform/Scene/TypeRegistry.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Platform {

// Runs before the lookup for a known type, so after Seal() even repeating an earlier registration
// throws.
void TypeRegistry::RefuseWhenSealed(const std::string& name) const {
    if (sealed_) throw std::logic_error("type " + name + " registered after the registry was sealed");
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    TypeInfo& raw = *info;
    if (byName_.contains(raw.Name())) throw std::logic_error("type registered twice: " + raw.Name());
    // Both maps point into the heap object that types_ owns, so growth of that vector leaves them
    // valid.
    byName_.emplace(raw.Name(), &raw);
    byType_.emplace(raw.CppType(), &raw);
    types_.push_back(std::move(info));
    return raw;
}

void TypeRegistry::ThrowBaseNotRegistered(const std::string& name, const std::type_info& base) {
    // The base has no registered name yet: its C++ name says which class it is.
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(base.name(), nullptr, nullptr, &status), &std::free);
    const std::string baseName = status == 0 && readable != nullptr ? readable.get() : base.name();
    throw std::logic_error("type " + name + " is registered before its base " + baseName);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    // The map's transparent std::less<> compares the view directly, without building a
    // std::string.
    auto it = byName_.find(name);
    return it != byName_.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it != byType_.end() ? it->second : nullptr;
}

const TypeInfo& RecordTypeOf(const TypeRegistry& types, std::type_index type) {
    const TypeInfo* info = types.Find(type);
    if (info == nullptr) throw std::logic_error("record type used before it was registered");
    return *info;
}

}  // namespace Platform
