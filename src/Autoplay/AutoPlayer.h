#pragma once
// The built-in player (--autoplay): it plays through the input a person has, feeding it
// between frames. For now it presses the main screen's start button shortly after the
// level opens.
/// Feeds input from an after-frame stream of the engine; it must outlive neither.

#include "Platform/Core/Subscription.h"

namespace Platform {
class Engine;
}

namespace Autoplay {

class AutoPlayer {
public:
    /// Game seconds after the start at which it presses the start button.
    static constexpr double kStartDelay = 0.5;
    /// The start button's object name in every level.
    static constexpr const char* kStartButton = "StartButton";

    explicit AutoPlayer(Platform::Engine& engine);
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;
    ~AutoPlayer();

private:
    void AfterFrame();

    Platform::Engine& engine_;
    Platform::Subscription frames_;
};

}  // namespace Autoplay
