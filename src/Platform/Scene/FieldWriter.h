#pragma once
// Writes serialised fields as a scene file writes them (the inverse of FieldReader):
// what a dump shows and what loads back to the same values. Floats are written as the
// shortest decimal that reads back as the same float; rotations as {"quat": [w, x, y, z]};
// references as paths from their scene's roots, or {"template": ..., "path": ...} and
// {"asset": ...} for resources, null when empty or destroyed.

#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

class Component;
class GameObject;
class Resources;
struct FieldInfo;

class FieldWriter {
public:
    explicit FieldWriter(const Resources& resources) : resources_(resources) {}

    /// Every serialised field of the component's type and its bases, by code name.
    nlohmann::json WriteComponent(const Component& component) const;
    nlohmann::json WriteValue(const FieldInfo& field, const void* address) const;

private:
    nlohmann::json WriteReference(const GameObject& object, const std::string& componentPart) const;

    const Resources& resources_;
};

}  // namespace Platform
