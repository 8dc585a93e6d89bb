#pragma once
// Moves between the game's scenes in build order: the next one, the same one again, or a
// random one that is neither the first nor the last. Loads take effect at the end of the
// frame (SceneList).
/// Owned by Data; knows only the world whose scenes it loads.

namespace Platform {
class SceneList;
class World;
}  // namespace Platform

namespace Sandforge {

class SceneController {
public:
    explicit SceneController(Platform::World& world) : world_(world) {}

    /// A scene follows the active one in build order: Next() loads it rather than a random one.
    static bool HasNext(const Platform::SceneList& scenes);

    void Next();
    void Retry();
    void LoadRandom();
    void Load(int index);

private:
    Platform::World& world_;
};

}  // namespace Sandforge
