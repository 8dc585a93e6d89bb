#pragma once
// The browser's frame loop: one frame of the game per animation frame of the page, at
// the display's rate, none while the page is hidden (the browser stops them). Tells the
// page when the first picture is drawn, which takes the loading screen away.
/// Run returns at once; the loop must live as long as the page.

#include "FrameLoop.h"

class BrowserFrameLoop final : public FrameLoop {
public:
    void Run(std::function<Frame()> frame, std::function<void()> closed) override;

private:
    static void Tick(void* self);

    std::function<Frame()> frame_;
    std::function<void()> closed_;
    bool drawn_ = false;
};
