/*
 * Builds one JSON Schema that describes scene, template and data asset files for the types in a
 * registry. Document starts from the fixed shapes, adds a definition for each registered type, and
 * then ties them together with if/then cases that choose a definition by the type name in the
 * data. Definitions point to each other by name through DefRef, so they can be recursive and can
 * be added in any order. Enums are the exception: FieldSchema collects them in enums_ as it meets
 * them, so their definitions are written only after every type has been visited.
 */
#include "Platform/Scene/SceneSchema.h"

#include <climits>
#include <limits>
#include <map>

#include "Platform/Scene/EnumInfo.h"
#include "Platform/Scene/FieldInfo.h"
#include "Platform/Scene/TypeRegistry.h"

namespace Platform {
namespace {

using nlohmann::json;

json DefRef(const std::string& def) { return json{{"$ref", "#/$defs/" + def}}; }

// Equal minItems and maxItems fix the length, so Numbers(3) accepts [1, 2, 3] but neither two
// numbers nor four.
json Numbers(std::size_t count) {
    return json{{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", count}, {"maxItems", count}};
}

/// The field's bound as "minimum" and "maximum" on a number's schema.
json Bounded(json number, const FieldInfo& field) {
    // Int bounds are written as JSON integers, so a minimum of 4 appears as 4 and not as 4.0.
    const auto bound = [&field](double value) {
        return field.kind == FieldKind::Int ? json(static_cast<long long>(value)) : json(value);
    };
    // An infinite bound means no limit on that side. It is left out because JSON has no way to
    // write infinity.
    if (field.minimum > -std::numeric_limits<double>::infinity()) number["minimum"] = bound(field.minimum);
    if (field.maximum < std::numeric_limits<double>::infinity()) number["maximum"] = bound(field.maximum);
    return number;
}

/// A vector whose every number keeps the field's bound.
json BoundedNumbers(const std::string& def, const FieldInfo& field) {
    // Without a range the shared definition is enough. With one, allOf keeps its length check and
    // adds the bound to every item: a vec3 with minimum 0 refuses [1, -1, 0].
    if (!field.HasRange()) return DefRef(def);
    return json{{"allOf", {DefRef(def), {{"items", Bounded({{"type", "number"}}, field)}}}}};
}

// The prefix keeps registered types apart from the fixed shapes and from each other: a component
// called "color" becomes "component.color" and leaves the shape "color" alone.
std::string DefName(const TypeInfo& type) {
    switch (type.Category()) {
        case TypeCategory::Component: return "component." + type.Name();
        case TypeCategory::Record: return "record." + type.Name();
        case TypeCategory::Asset: return "asset." + type.Name();
    }
    return type.Name();
}

}  // namespace

// Works through a temporary instance because enums_ has to be gathered during the build; each call
// starts with its own.
json SceneSchema::Build(const TypeRegistry& registry) { return SceneSchema(registry).Document(); }

json SceneSchema::Document() {
    json defs = Shapes();
    json components = json::array();
    json assets = json::array();
    json componentCases = json::array();
    json assetCases = json::array();
    json overrideCases = json::array();
    for (const auto& [name, type] : registry_.ByName()) {
        // Abstract types get a definition too, since the override cases may point to it.
        defs[DefName(*type)] = TypeSchema(*type);
        // The pattern also accepts an index, so "MeshRenderer" and "MeshRenderer:1" lead to the
        // same fields. "required" is needed because "properties" passes when the key is missing,
        // which would apply every case to an override that only adds children. propertyNames takes
        // out "type", which the component definition allows but an override may not set.
        if (type->Category() == TypeCategory::Component) {
            // An override may name a base type; its fields are then checked as that type's.
            overrideCases.push_back(
                {{"if",
                  {{"properties", {{"component", {{"pattern", "^" + name + "(:[0-9]+)?$"}}}}},
                   {"required", {"component"}}}},
                 {"then",
                  {{"properties",
                    {{"fields",
                      {{"$ref", "#/$defs/" + DefName(*type)}, {"propertyNames", {{"not", {{"const", "type"}}}}}}}}}}}});
        }
        // An abstract type cannot be created from a file, so it gets no entry in the lists of type
        // names and no case below.
        if (type->IsAbstract()) continue;
        // Applies a type's definition only when "type" holds exactly its name. Without "required",
        // data lacking "type" would match every case at once.
        const json when = {{"if", {{"properties", {{"type", {{"const", name}}}}}, {"required", {"type"}}}},
                           {"then", DefRef(DefName(*type))}};
        if (type->Category() == TypeCategory::Component) {
            components.push_back(name);
            componentCases.push_back(when);
        } else if (type->Category() == TypeCategory::Asset) {
            assets.push_back(name);
            assetCases.push_back(when);
        }
    }
    // Must follow the loop over the types, whose calls to FieldSchema fill enums_.
    for (const auto& [name, info] : enums_) {
        json values = json::array();
        // Names go in before numbers, so a list built from the schema shows the readable choices
        // first.
        for (const auto& [valueName, number] : info->Values()) values.push_back(valueName);
        for (const auto& [valueName, number] : info->Values()) values.push_back(number);
        defs["enum." + name] = {{"description", name + ": a value by name or by number"}, {"enum", values}};
    }
    // The list of names refuses unknown types, for which no case would apply; the cases then check
    // the fields of the known ones.
    defs["component"] = {{"type", "object"},
                         {"required", {"type"}},
                         {"properties", {{"type", {{"enum", components}}}}},
                         {"allOf", componentCases}};
    // Follows the rules of SceneLoader::ApplyOverride: "component" and "fields" come together or
    // not at all, and there must be a component or children. "path" may not contain '#', because
    // the component has its own key here.
    defs["override"] = {
        {"description",
         "Fields of a component of the placed copy (its root's, or at \"path\" inside it), or children added there."},
        {"type", "object"},
        {"properties",
         {{"path", {{"type", "string"}, {"pattern", "^[^#]*$"}}},
          {"component", {{"type", "string"}, {"pattern", "^[^#:]+(:[0-9]+)?$"}}},
          {"fields", {{"type", "object"}}},
          {"children", {{"type", "array"}, {"items", DefRef("object")}}}}},
        {"dependentRequired", {{"component", {"fields"}}, {"fields", {"component"}}}},
        {"anyOf", {{{"required", {"component"}}}, {{"required", {"children"}}}}},
        {"additionalProperties", false},
        {"allOf", overrideCases}};
    defs["assetFile"] = {{"description", "A data asset: its type and its fields."},
                         {"type", "object"},
                         {"required", {"type"}},
                         {"properties", {{"type", {{"enum", assets}}}}},
                         {"allOf", assetCases}};
    // The key "objects" tells the two kinds of file apart. Everything else, even a value that is
    // not an object, is checked as a data asset and fails there if it is not one.
    return json{{"$schema", "https://json-schema.org/draft/2020-12/schema"},
                {"title", "Sandforge scene, template or data asset file"},
                {"if", {{"type", "object"}, {"required", {"objects"}}}},
                {"then", DefRef("sceneFile")},
                {"else", DefRef("assetFile")},
                {"$defs", defs}};
}

// Gives the definitions that do not depend on the registry. They refer to "component" and
// "override", which Document adds later, so they are not complete by themselves.
json SceneSchema::Shapes() {
    // An object path, optionally followed by a component type and an index.
    // "Zone1/Pile#MeshRenderer:1" splits into "Zone1/Pile", "#MeshRenderer" and ":1"; a second '#'
    // is refused.
    const json path = {{"type", "string"}, {"pattern", "^[^#]*(#[^#:]+(:[0-9]+)?)?$"}};
    // The same rule as SceneLoader::ReadName: not empty, and without '/' or '#'.
    const json name = {{"type", "string"}, {"pattern", "^[^/#]+$"}};
    // The loader takes its upper limit from GameObject::kLayerCount, so a change there needs one
    // here as well.
    const json layer = {{"type", "integer"}, {"minimum", 0}, {"maximum", 31}};
    const json templateRef = {
        {"type", "object"},
        {"description", "An object (or, with \"#Type\" in its path, a component) of a template resource."},
        {"properties", {{"template", {{"type", "string"}}}, {"path", path}}},
        {"required", {"template"}},
        {"additionalProperties", false}};
    // Like the loader, "object" lets the presence of "place" choose between the two forms, so
    // errors come from the form that was meant. "reference" can use oneOf because null, a string
    // and an object never match together.
    return json{
        {"sceneFile",
         {{"description", "A scene or a template (a template holds exactly one root object)."},
          {"type", "object"},
          {"properties",
           {{"$schema", {{"type", "string"}}}, {"objects", {{"type", "array"}, {"items", DefRef("object")}}}}},
          {"required", {"objects"}},
          {"additionalProperties", false}}},
        {"object",
         {{"if", {{"type", "object"}, {"required", {"place"}}}},
          {"then", DefRef("placedObject")},
          {"else", DefRef("plainObject")}}},
        {"plainObject",
         {{"type", "object"},
          {"properties",
           {{"name", name},
            {"layer", layer},
            {"active", {{"type", "boolean"}}},
            {"position", DefRef("vec3")},
            {"rotation", DefRef("rotation")},
            {"scale", DefRef("vec3")},
            {"components", {{"type", "array"}, {"items", DefRef("component")}}},
            {"children", {{"type", "array"}, {"items", DefRef("object")}}}}},
          {"required", {"name"}},
          {"additionalProperties", false}}},
        {"placedObject",
         {{"description", "A copy of a template (\"place\": its resource path) with its own name and settings."},
          {"type", "object"},
          {"properties",
           {{"name", name},
            {"place", {{"type", "string"}}},
            {"layer", layer},
            {"active", {{"type", "boolean"}}},
            {"position", DefRef("vec3")},
            {"rotation", DefRef("rotation")},
            {"scale", DefRef("vec3")},
            {"overrides", {{"type", "array"}, {"items", DefRef("override")}}},
            {"children", {{"type", "array"}, {"items", DefRef("object")}}}}},
          {"required", {"name", "place"}},
          {"additionalProperties", false}}},
        {"vec2", Numbers(2)},
        {"vec3", Numbers(3)},
        {"color", Numbers(4)},
        {"rotation",
         {{"description", "Euler angles in degrees [x, y, z] (applied z, then x, then y), or a quaternion."},
          {"oneOf",
           {DefRef("vec3"),
            {{"type", "object"},
             {"properties", {{"quat", Numbers(4)}}},
             {"required", {"quat"}},
             {"additionalProperties", false}}}}}},
        {"curve",
         {{"description", "Keys [time, value] or [time, value, inTangent, outTangent]."},
          {"type", "array"},
          {"items", {{"type", "array"}, {"items", {{"type", "number"}}}, {"anyOf", {Numbers(2), Numbers(4)}}}}}},
        {"templateRef", templateRef},
        {"reference",
         {{"description",
           "A path from the scene's roots (in a template: below its root), \"#Type:n\" for a component."},
          {"oneOf", {{{"type", "null"}}, path, DefRef("templateRef")}}}},
        {"assetRef",
         {{"oneOf",
           {{{"type", "null"}},
            {{"type", "object"},
             {"properties", {{"asset", {{"type", "string"}}}}},
             {"required", {"asset"}},
             {"additionalProperties", false}}}}}},
    };
}

// "type" and "enabled" are listed for components because additionalProperties would otherwise
// refuse them. Records get neither, as the field that holds them already fixes their type.
json SceneSchema::TypeSchema(const TypeInfo& type) {
    json properties = json::object();
    if (type.Category() == TypeCategory::Component) {
        properties["type"] = {{"const", type.Name()}};
        properties["enabled"] = {{"type", "boolean"}};
    } else if (type.Category() == TypeCategory::Asset) {
        properties["$schema"] = {{"type", "string"}};
        properties["type"] = {{"const", type.Name()}};
    }
    // Inherited fields are copied in rather than referred to: additionalProperties sees only the
    // properties of its own schema object and would refuse fields described in a separate base
    // definition.
    for (const TypeInfo* t : type.Chain()) {
        for (const FieldInfo& field : t->OwnFields()) properties[field.name] = FieldSchema(field);
    }
    json schema = {{"type", "object"}, {"properties", properties}, {"additionalProperties", false}};
    if (type.Base() != nullptr) schema["description"] = type.Name() + ", a " + type.Base()->Name();
    return schema;
}

json SceneSchema::FieldSchema(const FieldInfo& field) {
    switch (field.kind) {
        case FieldKind::Int:
            // Without a range, the limits are those of int, so a number too large for the field is
            // refused.
            return field.HasRange() ? Bounded({{"type", "integer"}}, field)
                                    : json{{"type", "integer"}, {"minimum", INT_MIN}, {"maximum", INT_MAX}};
        case FieldKind::Float:
        case FieldKind::Double: return Bounded({{"type", "number"}}, field);
        case FieldKind::Bool: return {{"type", "boolean"}};
        case FieldKind::String: return {{"type", "string"}};
        case FieldKind::Enum:
            // Only notes the enum; Document writes its definition later. emplace ignores a name
            // already present, so an enum used by many fields is defined once.
            enums_.emplace(field.enumInfo->Name(), field.enumInfo);
            return DefRef("enum." + field.enumInfo->Name());
        case FieldKind::Vec2: return BoundedNumbers("vec2", field);
        case FieldKind::Vec3: return BoundedNumbers("vec3", field);
        case FieldKind::Color: return DefRef("color");
        case FieldKind::Quat: return DefRef("rotation");
        // maxItems limits the number of keys; the shared definition checks that each key has two
        // or four numbers.
        case FieldKind::Curve: return json{{"allOf", {DefRef("curve"), {{"maxItems", field.maxCount}}}}};
        case FieldKind::Array:
            return {{"type", "array"}, {"items", FieldSchema(*field.element)}, {"maxItems", field.maxCount}};
        // A reference instead of the record's fields in place, so a record that holds an array of
        // its own type does not recurse without end here.
        case FieldKind::Record: return DefRef(DefName(*field.record));
        case FieldKind::ObjectRef: return Described(DefRef("reference"), "a GameObject");
        case FieldKind::TransformRef: return Described(DefRef("reference"), "a Transform");
        case FieldKind::ComponentRef: return Described(DefRef("reference"), "a " + TargetName(field));
        case FieldKind::AssetRef: return Described(DefRef("assetRef"), "a " + TargetName(field));
    }
    // Reached only by a kind outside the cases above; an empty schema accepts any value.
    return json::object();
}

// For an unregistered target the fallback still reads well after "a " in the description: "a
// registered type".
std::string SceneSchema::TargetName(const FieldInfo& field) const {
    const TypeInfo* target = registry_.Find(field.target);
    return target != nullptr ? target->Name() : "registered type";
}

// Takes the schema by value, so the description goes on this field's copy. Draft 2020-12 allows
// other keys beside "$ref".
json SceneSchema::Described(json schema, const std::string& description) {
    schema["description"] = description;
    return schema;
}

}  // namespace Platform
