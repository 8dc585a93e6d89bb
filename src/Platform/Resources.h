#pragma once
// Templates (object trees to copy) and data assets, loaded by path below the resource
// root ("Data/Database" is <root>/Data/Database.json) and cached for the process: the
// same path gives the same object. A path that would leave the root is refused.
/// Owned by the Engine. Loaded templates live in a scene that is never live.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class Asset;
class Engine;
class GameObject;

class Resources {
public:
    Resources(Engine& engine, std::filesystem::path root);
    ~Resources();

    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const;

    /// The template's root object, or null when it is missing, malformed or outside the
    /// root (the reason is in LastError() and logged once).
    GameObject* LoadTemplate(std::string_view path);
    /// The data asset, or null likewise.
    Asset* LoadAsset(std::string_view path);
    template <class T>
    T* Load(std::string_view path) { return dynamic_cast<T*>(LoadAsset(path)); }

    const std::string& LastError() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Platform
