#pragma once
// The game's scenes in build order: count, the active index, and loading by index. The
// load itself is done by a loader the app installs (scene files); a requested load takes
// effect at the end of the current frame.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class SceneList {
public:
    using Loader = std::function<bool(const std::string& path)>;

    void SetScenes(std::vector<std::string> paths) { paths_ = std::move(paths); }
    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    int Count() const { return static_cast<int>(paths_.size()); }
    int ActiveIndex() const { return active_; }
    const std::string& Path(int index) const { return paths_[static_cast<std::size_t>(index)]; }

    /// Asks for scene `index` at the end of the frame; out of range is ignored.
    void Load(int index);
    /// Performs a requested load; false when the loader refused the scene.
    bool LoadPending();
    bool HasPending() const { return pending_.has_value(); }
    /// Marks `index` as the active scene without loading (the first scene, loaded by the app).
    void SetActiveIndex(int index) { active_ = index; }

private:
    std::vector<std::string> paths_;
    Loader loader_;
    int active_ = 0;
    std::optional<int> pending_;
};

}  // namespace Platform
