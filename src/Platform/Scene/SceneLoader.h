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
// An object may instead place a copy of a template, with its own name and settings:
//     {"name": "SellTable2", "place": "Stations/SellTable", "position": [4, 0, -2],
//      "overrides": [{"component": "SwapTable", "fields": {"_maxCount": 4}},
//                    {"path": "Visual", "component": "MeshRenderer:0", "fields": {...}},
//                    {"path": "Pile", "children": [...]}],
//      "children": [...]}
// Layer, active, position, rotation and scale replace the template root's own; each
// override addresses an object of the copy by path (its root when left out) and sets
// fields of one of its components (read as the component's fields are, "enabled" too)
// or adds children to it. References in the template point inside each copy; those in
// the overrides and children resolve in this file, as its other references do.
// Loading has two phases: every object and component is created (no hooks run: the
// scene is not live), then references are resolved; making the scene live is the
// caller's (Engine::ReplaceActiveScene).

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Scene/FieldReader.h"

namespace Platform {

class Component;
class World;
class GameObject;
class JsonLocation;
class Resources;
class Scene;
class Transform;

class SceneLoader {
public:
    /// The most objects one file may hold, children included, and components one object may have.
    static constexpr std::size_t kMaxObjects = 4096;
    static constexpr std::size_t kMaxComponents = 64;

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
    void PlaceTemplate(const nlohmann::json& object, const JsonLocation& at, GameObject* parent);
    void ApplyOverride(GameObject& copy, const nlohmann::json& entry, const JsonLocation& at);
    static const std::string& ReadName(const nlohmann::json& object, const JsonLocation& at);
    /// Layer, active flag, position, rotation and scale, where `object` gives them.
    /// Counts objects the file adds; throws once it adds more than kMaxObjects.
    void CountObjects(std::size_t added, const JsonLocation& at);
    static std::size_t HierarchySize(const Transform& root);
    static void ReadSettings(const nlohmann::json& object, const JsonLocation& at, GameObject& target);
    void CreateChildren(const nlohmann::json& object, const JsonLocation& at, GameObject& parent);
    void CreateComponent(GameObject& owner, const nlohmann::json& component, const JsonLocation& at);
    void ReadFields(Component& component, const nlohmann::json& fields, const JsonLocation& at,
                    std::initializer_list<std::string_view> reserved);

    Resources& resources_;
    Scene* scene_ = nullptr;
    GameObject* templateRoot_ = nullptr;
    std::size_t objectCount_ = 0;
    FieldReader fields_;
};

}  // namespace Platform
