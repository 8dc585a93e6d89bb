#pragma once
// The desktop's frame loop: runs the frames back to back in place, at most 60 a second
// where vsync does not hold (FramePacer), and while the game is paused sleeps until an
// event comes (or a tenth of a second passes), so a paused game costs nothing.

#include "FrameLoop.h"

class DesktopFrameLoop final : public FrameLoop {
public:
    void Run(std::function<Frame()> frame, std::function<void()> closed) override;
};
