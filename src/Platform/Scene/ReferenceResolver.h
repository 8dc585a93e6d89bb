#pragma once
// Points the reference fields of a loaded file at their targets, once every object of
// the file exists. A reference is written as
//     "Zone1/Quarry/Rock1"                 an object by its path (its transform, or its
//                                          first component of the field's type)
//     "Zone1/Quarry/Rock1#Stackable"       that object's first component that is a Stackable
//     "Zone1/Quarry/Rock1#Stackable:1"     ... its second one (counted from 0)
//     {"template": "Items/Sand", "path": "Visual#MeshRenderer"}
//                                          inside a template resource ("path" may be left out: the root)
//     {"asset": "Data/Database"}           a data asset (the only form for asset fields)
//     null                                 nothing
// In a scene, paths start at its root objects; in a template, below the template's root
// ("" or "#Type" is the root itself). A data asset may reference only resources.

#include <string>
#include <string_view>

#include "Platform/Scene/FieldReader.h"

namespace Platform {

class Component;
class GameObject;
class Resources;
class Scene;

class ReferenceResolver {
public:
    ReferenceResolver(Resources& resources, const Scene* scene, GameObject* templateRoot)
        : resources_(resources), scene_(scene), templateRoot_(templateRoot) {}

    /// Sets the field to its target; throws LoadError when there is none or it does not fit.
    void Resolve(const PendingReference& reference) const;
    /// The root of the template at resource `path`, loaded if need be.
    GameObject& Template(const std::string& path, const std::string& pointer) const;

    /// The object at `path` below `base` (from the scene's roots when `base` is null).
    static GameObject& FindObject(std::string_view path, const Scene* scene, GameObject* base,
                                  const std::string& pointer);
    /// The object's component named "Type" (its first one that is a Type) or "Type:N".
    static Component& FindComponent(GameObject& object, std::string_view typeAndIndex, const std::string& pointer);

private:
    GameObject* LoadTemplate(const std::string& pointer, const nlohmann::json& value) const;

    Resources& resources_;
    const Scene* scene_;
    GameObject* templateRoot_;
};

}  // namespace Platform
