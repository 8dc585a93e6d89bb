#include "DesktopFrameLoop.h"

#include <SDL.h>

#include "FramePacer.h"

namespace {

constexpr double kMaxFramesPerSecond = 60.0;
constexpr Uint32 kIdleWaitMs = 100;  // while paused nothing is drawn or stepped

}  // namespace

void DesktopFrameLoop::Run(std::function<Frame()> frame, std::function<void()> closed) {
    FramePacer pacer(kMaxFramesPerSecond);
    for (;;) {
        switch (frame()) {
            case Frame::Closed: closed(); return;
            case Frame::Paused:
                // The first frame back does not sleep for the time spent paused.
                pacer.Restart();
                SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
                break;
            case Frame::Drawn: pacer.Wait(); break;
        }
    }
}
