#pragma once
// What the platform around the game does its own way, filled by each entry point
// (main.cpp: the desktop, Browser/main.cpp: the page) and handed to GameApp. What an
// entry point leaves out works as on the desktop.
/// The host's parts outlive the GameApp that is given them.

#include "AudioOutput.h"

namespace Platform {
class HapticDevice;
}

class FrameLoop;
class SaveListener;

struct AppHost {
    /// The window's frame loop; null: the desktop's (DesktopFrameLoop).
    FrameLoop* frames = nullptr;
    /// Told after every save point; null where the save file is lasting storage itself.
    SaveListener* saves = nullptr;
    /// When the sound card opens: at once, or on the first touch (a browser's autoplay rule).
    AudioOutput::Start audioStart = AudioOutput::Start::Now;
    /// Haptic pulses; null: the desktop's rumble (SdlHaptics).
    Platform::HapticDevice* haptics = nullptr;
};
