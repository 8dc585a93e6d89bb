#include "GameApp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "Platform/Log.h"
#include "Platform/SqliteSettingsStore.h"

using Platform::Log;

GameApp::GameApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) {}

GameApp::~GameApp() = default;

std::string GameApp::DefaultSavePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : ".") + "/.local/share";
    }
    return base + "/sandforge/settings.db";
}

int GameApp::Run() {
    if (!commandLine_.log.empty() && !Log::OpenFile(commandLine_.log)) {
        std::cerr << "sandforge: cannot open log file '" << commandLine_.log << "'\n";
        return kExitBadArguments;
    }
    wallStart_ = std::chrono::steady_clock::now();
    engine_ = std::make_unique<Platform::Engine>(commandLine_.seed);
    if (const int status = OpenSave(); status != kExitOk) return status;
    if (commandLine_.reset) engine_->Settings().DeleteAll();
    if (!commandLine_.headless) {
        std::cerr << "sandforge: the window is not available in this build; use --headless\n";
        return kExitBadArguments;
    }
    return RunHeadless();
}

int GameApp::OpenSave() {
    const std::string path = commandLine_.save.empty() ? DefaultSavePath() : commandLine_.save;
    std::string error;
    auto store = Platform::SqliteSettingsStore::Open(path, &error);
    if (!store) {
        std::cerr << "sandforge: " << error << "\n";
        return kExitBadSave;
    }
    engine_->SetSettings(std::move(store));
    return kExitOk;
}

int GameApp::RunHeadless() {
    const auto frames = static_cast<long>(commandLine_.seconds / kFixedFrameTime + 0.5);
    for (long i = 0; i < frames; ++i) engine_->Step(kFixedFrameTime);
    Finish();
    return kExitOk;
}

void GameApp::Finish() {
    engine_->Quit();
    if (!commandLine_.report.empty()) WriteJson(commandLine_.report, ReportJson());
}

bool GameApp::WriteJson(const std::string& target, const std::string& text) const {
    if (target == "-") {
        std::cout << text << "\n";
        return true;
    }
    std::ofstream out(target);
    out << text << "\n";
    if (!out) {
        Log::Error("cannot write '" + target + "'");
        return false;
    }
    return true;
}

std::string GameApp::ReportJson() const {
    const Platform::Time& time = engine_->GetTime();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    nlohmann::json report;
    report["gameSeconds"] = std::round(time.TimeSinceStart() * 1e6) / 1e6;
    report["frames"] = time.FrameCount();
    report["wallSeconds"] = wall;
    report["seed"] = commandLine_.seed;
    return report.dump();
}
