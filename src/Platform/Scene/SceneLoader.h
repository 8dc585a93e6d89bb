#pragma once
// Module Scene. Owns the type registry and field descriptions, scene and template loading,
// references, resources, copies, dumps and the schema.
// Uses Core.
//
// Loads scene files and templates (the same format) into scenes. A file is
//     {"$schema": "../resources/scene.schema.json",
//      "objects": [{"name": "Zone1", "layer": 0, "active": true,
//                   "position": [0, 0, 0], "rotation": [0, 90, 0] or {"quat": [w, x, y, z]},
//                   "scale": [1, 1, 1],
//                   "components": [{"type": "SwapTable", "enabled": true, "_maxCount": 10,
//                                   "_stackPlace": "Zone1/Pile#VerticalStackPlace"}],
//                   "children": [...]}]}
// Only "name" is required. Components name their registered type and their serialised
// fields by code name (FieldReader says how each kind is written, ReferenceResolver how
// references are). A template holds exactly one root object. Object names may not
// contain '/' or '#', which references use as separators.
// Loading has two phases: every object and component is created (no hooks run: the
// scene is not live), then references are resolved; making the scene live is the
// caller's (Engine::ReplaceActiveScene).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Scene/FieldReader.h"

namespace Platform {

class World;
class GameObject;
class JsonLocation;
class Resources;
class Scene;

class SceneLoader {
public:
    /// A level file as a new scene, not live; null with the one-line reason in *error.
    static std::unique_ptr<Scene> LoadFile(Resources& resources, const std::filesystem::path& file, std::string* error);
    /// The same from text; `label` names the text in messages.
    static std::unique_ptr<Scene> LoadText(Resources& resources, std::string_view text, const std::string& label,
                                           std::string* error);
    /// Makes the engine's scene list load its scenes from files with this loader.
    static void InstallSceneList(World& world);

    // The two phases, for Resources (templates). Both throw LoadError.
    explicit SceneLoader(Resources& resources) : resources_(resources) {}
    /// Creates every object and component of `document` in `scene`; a template's root
    /// becomes the base of its references.
    void CreateObjects(const nlohmann::json& document, Scene& scene, bool isTemplate);
    void ResolveReferences();
    GameObject* TemplateRoot() const { return templateRoot_; }

private:
    static std::unique_ptr<Scene> Load(Resources& resources, const nlohmann::json& document, std::string name);
    void CreateObject(const nlohmann::json& object, const JsonLocation& at, GameObject* parent);
    void CreateComponent(GameObject& owner, const nlohmann::json& component, const JsonLocation& at);

    Resources& resources_;
    Scene* scene_ = nullptr;
    GameObject* templateRoot_ = nullptr;
    FieldReader fields_;
};

}  // namespace Platform
