#pragma once
// Reads the serialised fields of components, records and data assets from their JSON
// objects, by the field declarations of the type registry: every field kind, enums by
// name or number, vectors, rotations as Euler degrees or {"quat": [w, x, y, z]}, curves
// as [[time, value, inTangent, outTangent], ...]. References are not resolved here:
// they are collected, to be resolved once every object of the file exists.
/// Errors throw LoadError. The collected references point into the document and into
/// the owners, which must outlive their resolution.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "Platform/Scene/JsonLocation.h"

namespace Platform {

class Asset;
class Component;
class TypeInfo;
struct FieldInfo;

/// A reference field waiting for its target: the field, where it is, and what the file wrote.
struct PendingReference {
    const FieldInfo* field;
    void* address;
    const nlohmann::json* value;
    std::string pointer;
};

class FieldReader {
public:
    /// The members of `object` other than `reserved` into the fields of `type` and its bases.
    void ReadComponent(const TypeInfo& type, Component& component, const nlohmann::json& object, const JsonLocation& at,
                       std::initializer_list<std::string_view> reserved);
    void ReadAsset(const TypeInfo& type, Asset& asset, const nlohmann::json& object, const JsonLocation& at,
                   std::initializer_list<std::string_view> reserved);

    std::vector<PendingReference>& References() { return references_; }

    /// [x, y, z].
    static glm::vec3 ReadVec3(const nlohmann::json& value, const JsonLocation& at);
    /// [x, y, z] Euler degrees (applied z, then x, then y) or {"quat": [w, x, y, z]}.
    static glm::quat ReadRotation(const nlohmann::json& value, const JsonLocation& at);

private:
    template <class OwnerOf>
    void ReadMembers(const TypeInfo& type, const OwnerOf& ownerOf, const nlohmann::json& object, const JsonLocation& at,
                     std::initializer_list<std::string_view> reserved);
    void ReadValue(const FieldInfo& field, void* address, const nlohmann::json& value, const JsonLocation& at);

    std::vector<PendingReference> references_;
};

}  // namespace Platform
