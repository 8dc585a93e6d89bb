#pragma once
// Moves between the game's scenes in build order: the next one, the same one again, or a
// random one that is neither the first nor the last. Loads take effect at the end of the
// frame (SceneList).
/// Owned by Data; no state of its own.

namespace Platform {
class SceneList;
}

namespace Sandforge {

class SceneController {
public:
    /// A scene follows the active one in build order: Next() loads it rather than a random one.
    static bool HasNext(const Platform::SceneList& scenes);

    void Next();
    void Retry();
    void LoadRandom();
    void Load(int index);
};

}  // namespace Sandforge
