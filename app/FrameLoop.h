#pragma once
// Drives the window's frames. The desktop loops in place and keeps to the display's rate;
// the browser hands each of the page's animation frames to one frame of the game.
/// Each platform's entry point picks one (GameApp takes the desktop's when given none).

#include <functional>

class FrameLoop {
public:
    /// What one frame did: drew a picture, found the game paused (nothing stepped or
    /// drawn), or saw the window close.
    enum class Frame { Drawn, Paused, Closed };

    virtual ~FrameLoop() = default;

    /// Calls `frame` once a frame until it answers Closed, then `closed`. The desktop's
    /// returns after that; the browser's returns at once and the page calls the frames
    /// from then on, so what the two refer to must outlive the call.
    virtual void Run(std::function<Frame()> frame, std::function<void()> closed) = 0;
};
