#include "BrowserFrameLoop.h"

#include <emscripten.h>

namespace {

// Browser.js records the time and lifts the loading screen.
EM_JS(void, TellPageFirstFrame, (), { Module['sandforgeFirstFrame'](); });

}  // namespace

void BrowserFrameLoop::Run(std::function<Frame()> frame, std::function<void()> closed) {
    frame_ = std::move(frame);
    closed_ = std::move(closed);
    // 0 frames a second: the page's animation frames. No simulated endless loop: that
    // would throw through the caller's frames, and C++ would unwind them.
    emscripten_set_main_loop_arg(&BrowserFrameLoop::Tick, this, 0, 0);
}

void BrowserFrameLoop::Tick(void* self) {
    auto& loop = *static_cast<BrowserFrameLoop*>(self);
    const Frame result = loop.frame_();
    if (result == Frame::Closed) {
        emscripten_cancel_main_loop();
        loop.closed_();
        return;
    }
    if (result == Frame::Drawn && !loop.drawn_) {
        loop.drawn_ = true;
        TellPageFirstFrame();
    }
}
