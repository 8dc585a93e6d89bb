#include "Autoplay/AutoPlayer.h"

#include "Platform/Engine/Engine.h"

namespace Autoplay {

AutoPlayer::AutoPlayer(Platform::Engine& engine) : engine_(engine) {
    frames_ = engine.Ticker().AfterFrame([this] { AfterFrame(); });
}

AutoPlayer::~AutoPlayer() { frames_.Dispose(); }

void AutoPlayer::AfterFrame() {
    if (engine_.GetTime().TimeSinceStart() < kStartDelay) return;
    engine_.GetInput().ClickButton(kStartButton);
    frames_.Dispose();
}

}  // namespace Autoplay
