#pragma once
// Moves between the game's scenes in build order: the next one, the same one again, or a
// random one that is neither the first nor the last. Loads take effect at the end of the
// frame (SceneList).
/// Owned by Data; knows only the world whose scenes it loads.

namespace Platform {
class World;
}  // namespace Platform

namespace Sandforge {

class SceneController {
public:
    explicit SceneController(Platform::World& world) : world_(world) {}

    void Next();
    void Retry();
    void LoadRandom();
    void Load(int index);

private:
    Platform::World& world_;
};

}  // namespace Sandforge
