#pragma once
// The default level running headless in a GameApp, as the game runs it, on a fresh save of
// this benchmark process's own (a save is held by one running game at a time), removed once
// the game is gone. For the benchmarks that play or rebuild the shipped site.

#include <filesystem>
#include <memory>
#include <string>

#include "GameApp.h"

namespace Platform {
class Engine;
}  // namespace Platform

namespace Bench {

class SiteGame {
public:
    /// Starts the level; `autoplay` lets the built-in player play it. `name` tells this
    /// benchmark's save apart from others of the same process.
    SiteGame(const std::string& name, bool autoplay);
    ~SiteGame();
    SiteGame(const SiteGame&) = delete;
    SiteGame& operator=(const SiteGame&) = delete;

    /// Null when the level did not start.
    Platform::Engine* GetEngine() { return started_ ? app_->GetEngine() : nullptr; }
    GameApp& App() { return *app_; }

private:
    std::filesystem::path save_;
    std::unique_ptr<GameApp> app_;
    bool started_ = false;
};

}  // namespace Bench
