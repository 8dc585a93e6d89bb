/*
 * Runs a GameApp on a temporary save named by benchmark and process id, so concurrent runs don't
 * collide.
 */
#include "SiteGame.h"

#include <unistd.h>

#include "CommandLine.h"

namespace Bench {

SiteGame::SiteGame(const std::string& name, bool autoplay)
    : save_(std::filesystem::temp_directory_path() /
            ("sandforge-" + name + "-bench-" + std::to_string(getpid()) + ".db")) {
    CommandLine commandLine;
    commandLine.headless = true;
    commandLine.autoplay = autoplay;
    commandLine.reset = true;
    commandLine.save = save_.string();
    app_ = std::make_unique<GameApp>(commandLine);
    started_ = app_->Start() == GameApp::kExitOk && app_->GetEngine() != nullptr;
}

SiteGame::~SiteGame() {
    // Destroyed before the files go; left to member destruction, the game would outlive their
    // removal.
    app_.reset();
    // SQLite's side files may be absent, which remove tolerates.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(save_.string() + suffix);
}

}  // namespace Bench
