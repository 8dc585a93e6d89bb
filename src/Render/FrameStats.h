#pragma once
// What one drawn frame cost: the F3 readout shows it and the benchmarks report it.

namespace Render {

struct FrameStats {
    /// Draw calls of the 3D scene and of the HUD.
    int drawCalls = 0;
    /// Mesh instances drawn (a figure counts each of its parts).
    int itemsDrawn = 0;
    /// Wall time between the last two frames and the game logic's share of it, set by the app.
    double frameMs = 0.0;
    double logicMs = 0.0;
};

}  // namespace Render
