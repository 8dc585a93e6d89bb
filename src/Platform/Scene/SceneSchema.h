#pragma once
// The JSON Schema (draft 2020-12) of scene, template and data asset files, built from
// the type registry: every component, record and asset type with its fields and their
// kinds, enumerations as lists of names and numbers. Level designers' editors use it
// for validation and completion; resources/scene.schema.json is the committed copy.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

class EnumInfo;
class TypeInfo;
class TypeRegistry;
struct FieldInfo;

class SceneSchema {
public:
    static nlohmann::json Build(const TypeRegistry& registry);

private:
    explicit SceneSchema(const TypeRegistry& registry) : registry_(registry) {}
    nlohmann::json Document();
    /// The definitions that do not depend on the registry: files, objects, vectors, references.
    static nlohmann::json Shapes();
    nlohmann::json TypeSchema(const TypeInfo& type);
    nlohmann::json FieldSchema(const FieldInfo& field);
    std::string TargetName(const FieldInfo& field) const;
    static nlohmann::json Described(nlohmann::json schema, const std::string& description);

    const TypeRegistry& registry_;
    std::map<std::string, const EnumInfo*> enums_;  // met in fields, defined once
};

}  // namespace Platform
