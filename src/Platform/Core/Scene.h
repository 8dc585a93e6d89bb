#pragma once
// The objects of one loaded scene (a level, the persistent objects, or a template's tree).
// A live scene runs its objects; a template scene is never live, its objects are only
// copied. Objects are created here and freed by the Engine at the end of a frame.
/// Owns its GameObjects.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class World;
class GameObject;

class Scene {
public:
    Scene(World& world, std::string name, bool live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    World& GetWorld() { return world_; }
    const World& GetWorld() const { return world_; }
    bool IsLive() const { return live_; }
    /// Brings a loaded scene to life: its active objects wake and enable, in order.
    void GoLive();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& Roots() const { return roots_; }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    /// The object at "Root/Child/Grandchild", or null. Not for the per-frame path.
    GameObject* Find(std::string_view path);
    const GameObject* Find(std::string_view path) const;
    /// Visits every object depth-first, parents before children, roots in order.
    void ForEach(const std::function<void(GameObject&)>& visit) const;

private:
    friend class World;
    friend class Transform;

    void AttachRoot(GameObject& object);
    void DetachRoot(GameObject& object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    /// Frees every object flagged as destroying (their hooks have run).
    void FreeDestroyed();
    void Adopt(std::unique_ptr<GameObject> object);

    World& world_;
    std::string name_;
    bool live_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace Platform
