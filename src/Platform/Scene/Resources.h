#pragma once
// Templates (object trees to copy) and data assets, loaded by path below the resource
// root ("Data/Database" is <root>/Data/Database.json) and cached for its world: the
// same path gives the same object. A path that would leave the root is refused.
/// Owned by the Engine. Loaded templates live in scenes that are never live, one per
/// template. A load that fails leaves nothing behind, not even the templates and assets
/// it loaded on the way; its reason is kept, so the path fails the same way again.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Asset.h"

namespace Platform {

class World;
class GameObject;
class Scene;

class Resources {
public:
    Resources(World& world, std::filesystem::path root);
    ~Resources();

    void SetRoot(std::filesystem::path root);
    World& GetWorld() const;

    /// The template's root object, or null when it is missing, malformed or outside the
    /// root (the reason is in LastError() and logged once).
    GameObject* LoadTemplate(std::string_view path);
    /// The data asset, or null likewise.
    Asset* LoadAsset(std::string_view path);
    /// Whether the template at `path` is being loaded right now (its objects may be
    /// incomplete and its references unresolved), as when it places itself.
    bool IsLoadingTemplate(std::string_view path);
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }

    const std::string& LastError() const;

    /// The same loads for loaders that report failures themselves: the reason goes to
    /// *error as one whole line ("<file>: <JSON pointer>: ..."), nothing is logged.
    GameObject* LoadTemplate(std::string_view path, std::string* error);
    Asset* LoadAsset(std::string_view path, std::string* error);

    /// The file of a resource path, or nullopt with *reason when the path is not a plain
    /// relative path, leaves the root (also through a link) or names no file.
    std::optional<std::filesystem::path> Locate(std::string_view path, std::string* reason);

    /// The resource path of the template whose objects live in `scene`, or null.
    const std::string* TemplatePathOf(const Scene& scene) const;
    /// The resource path of a loaded data asset, or null.
    const std::string* AssetPathOf(const Asset& asset) const;
    /// The files of every template and data asset loaded so far.
    std::vector<std::filesystem::path> Files() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Platform
