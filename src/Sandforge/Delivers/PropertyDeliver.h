#pragma once
// The upgrade record of one carrier kind: two stored levels and the values they give.
// Kept by LevelManager (as LevelManager::PropertyDeliver), read by the carriers.

namespace Sandforge {

struct PropertyDeliver {
    int levelSpeed = 0;
    int levelCount = 0;
    float speed = 0.0f;
    int holdCount = 0;
    /// Prices of the next upgrades; they mean nothing at the top of the table.
    int speedPrice = 0;
    int holdCountPrice = 0;
    /// At the top of its table: one more level would change nothing, so none is sold.
    bool speedAtTop = false;
    bool holdCountAtTop = false;
};

}  // namespace Sandforge
