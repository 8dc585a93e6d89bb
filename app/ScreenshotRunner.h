#pragma once
// Renders the frame at a given game time to a PNG: steps the engine with the fixed frame
// time up to --at, draws that frame into an offscreen buffer of --width x --height and
// writes --screenshot. Needs no display: without one it uses SDL's offscreen driver.

#include <string>

#include "CommandLine.h"

class LogicTimes;

namespace Platform {
class Engine;
}  // namespace Platform

class ScreenshotRunner {
public:
    /// Each frame's logic time (drawing left out) goes into `logicTimes`.
    ScreenshotRunner(Platform::Engine& engine, const CommandLine& commandLine, LogicTimes& logicTimes);

    /// False (with *error set to one line) when nothing could be drawn or written.
    bool Run(double frameTime, std::string* error);

private:
    Platform::Engine& engine_;
    const CommandLine& commandLine_;
    LogicTimes& logicTimes_;
};
