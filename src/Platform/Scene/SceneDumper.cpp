/*
 * Takes a snapshot of a world's objects as JSON. Dump walks the active scene and then the
 * persistent one, sharing one FieldWriter built on the world's resources. Each object becomes an
 * entry in one flat list, and each of its components gives two maps: stored fields from the
 * writer, and values read live through the descriptions of its type.
 */
#include "Platform/Scene/SceneDumper.h"

#include <cmath>

#include "Platform/Core/DecimalText.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/FieldWriter.h"
#include "Platform/Scene/TypeInfo.h"

namespace Platform {
namespace {

using nlohmann::json;

// Covers the component's whole type chain, so values declared by a base type are listed too. If
// two types in the chain share a value name, the later one in the chain wins. A component without
// a type gives an empty object.
json WriteValues(const Component& component) {
    json values = json::object();
    const TypeInfo* type = component.Type();
    if (type == nullptr) return values;
    auto& owner = const_cast<Component&>(component);
    for (const TypeInfo* t : type->Chain()) {
        const void* typed = t->OwnerOf(&owner);
        for (const ValueInfo& value : t->OwnValues()) {
            values[value.name] = std::visit([](const auto& v) { return json(v); }, value.read(typed));
        }
    }
    return values;
}

json WriteObject(const GameObject& object, const FieldWriter& writer) {
    const glm::vec3 position = object.GetTransform().Position();
    json components = json::array();
    for (const auto& component : object.Components()) {
        const TypeInfo* type = component->Type();
        components.push_back(json{{"type", type != nullptr ? json(type->Name()) : json(nullptr)},
                                  {"enabled", component->Enabled()},
                                  {"fields", writer.WriteComponent(*component)},
                                  {"values", WriteValues(*component)}});
    }
    return json{
        {"path", object.Path()},
        {"name", object.Name()},
        {"active", object.ActiveSelf()},
        {"activeInHierarchy", object.ActiveInHierarchy()},
        {"layer", object.Layer()},
        {"position",
         {DecimalText::Shortest(position.x), DecimalText::Shortest(position.y), DecimalText::Shortest(position.z)}},
        {"components", std::move(components)}};
}

}  // namespace

json SceneDumper::Dump(World& world) {
    const FieldWriter writer(world.GetResources());
    json objects = json::array();
    auto add = [&](GameObject& object) { objects.push_back(WriteObject(object, writer)); };
    world.ActiveScene().ForEach(add);
    world.PersistentScene().ForEach(add);
    // Rounds to whole microseconds, which drops floating-point noise: 12.3456784 becomes 12345678
    // after scaling and rounding, then 12.345678.
    return json{{"gameSeconds", std::round(world.GetTime().TimeSinceStart() * 1e6) / 1e6},
                {"objects", std::move(objects)}};
}

}  // namespace Platform
