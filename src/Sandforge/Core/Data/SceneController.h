#pragma once
// Moves between the game's scenes in build order: the next one, the same one again, or a
// random one that is neither the first nor the last. Loads take effect at the end of the
// frame (SceneList).
/// Owned by Data; no state of its own.

namespace Sandforge {

class SceneController {
public:
    void Next();
    void Retry();
    void LoadRandom();
    void Load(int index);
};

}  // namespace Sandforge
