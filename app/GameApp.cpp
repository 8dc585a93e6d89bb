#include "GameApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "AnalyticsJournal.h"
#include "Autoplay/AutoPlayer.h"
#include "DesktopFrameLoop.h"
#include "GameReport.h"
#include "MinuteLog.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneDumper.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/SceneSchema.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Platform/Storage/SqliteSettingsStore.h"
#include "QuitSignals.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/ExtensionModel.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/RegisterGameTypes.h"
#include "SavePointStore.h"
#include "ScreenshotRunner.h"
#include "WindowRunner.h"

using Platform::Log;

namespace fs = std::filesystem;

namespace {
// The sites in the order they are played (below the game's folder), as a build lists its
// scenes; the save says which one is current.
const char* const kSites[] = {"levels/site.json", "levels/site2.json"};
constexpr const char* kLevelFolder = "levels";
constexpr const char* kResourceFolder = "resources";
// The hand pointer for promotional recordings, laid over the level's HUD.
constexpr const char* kMarketingHandPath = "UI/MarketingHand";

/// The save's setting that switches the publisher SDK's integration instance off (0); on when absent.
constexpr const char* kSdkSetting = "PublisherSdk";
}  // namespace

std::filesystem::path GameApp::GameFolder() {
    // Both folders, so that a folder of another program's "resources" is not taken for the game's.
    const auto holdsTheGame = [](const fs::path& folder) {
        std::error_code ignored;
        return fs::is_directory(folder / kResourceFolder, ignored) && fs::is_directory(folder / kLevelFolder, ignored);
    };
    // Relative while it is the current folder, so that messages name "resources/..." as before.
    if (holdsTheGame(".")) return {};
    std::error_code ignored;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ignored);
    if (!executable.empty() && holdsTheGame(executable.parent_path())) return executable.parent_path();
    if (holdsTheGame(SANDFORGE_SOURCE_DIR)) return SANDFORGE_SOURCE_DIR;
    return {};
}

GameApp::GameApp(CommandLine commandLine, AppHost host) : commandLine_(std::move(commandLine)), host_(host) {}

GameApp::~GameApp() {
    window_.reset();
    engine_.reset();
}

std::string GameApp::DefaultSavePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // An empty variable counts as unset. Without HOME as well, the path becomes
    // "./.local/share/sandforge/settings.db", relative to the working directory.
    if (xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : ".") + "/.local/share";
    }
    return base + "/sandforge/settings.db";
}

int GameApp::Run() {
    const int status = Start();
    // A --schema run succeeds without building an engine, so a good status alone does not mean
    // there is a game to run.
    if (status != kExitOk || engine_ == nullptr) return status;
    // --screenshot wins over --headless: with both given, the frame is still drawn through
    // RunWindow.
    if (!commandLine_.headless || !commandLine_.screenshot.empty()) return RunWindow();
    return RunHeadless();
}

int GameApp::Start() {
    if (!commandLine_.log.empty() && !Log::OpenFile(commandLine_.log)) {
        std::cerr << "sandforge: cannot open log file '" << commandLine_.log << "'\n";
        return kExitBadArguments;
    }
    const Platform::TypeRegistry* types = nullptr;
    try {
        types = &Sandforge::GameTypes();
    } catch (const std::logic_error& mistake) {
        std::cerr << "sandforge: " << mistake.what() << "\n";
        return kExitBadTypes;
    }
    if (commandLine_.schema) {
        std::cout << Platform::SceneSchema::Build(*types).dump(2) << "\n";
        return kExitOk;
    }
    if (!commandLine_.input.empty()) {
        std::string error;
        inputScript_ = InputScript::Load(commandLine_.input, &error);
        if (!inputScript_) {
            std::cerr << "sandforge: " << error << "\n";
            return kExitBadArguments;
        }
    }
    wallStart_ = std::chrono::steady_clock::now();
    QuitSignals::Install();
    engine_ = std::make_unique<Platform::Engine>(*types, commandLine_.seed);
    engine_->SetDeveloperMode(commandLine_.dev);
    if (commandLine_.now) engine_->GetTime().SetWallClock(*commandLine_.now);
    const fs::path folder = GameFolder();
    engine_->GetResources().SetRoot(folder / kResourceFolder);
    // The level and its templates load before anything starts (a bad file touches no save);
    // it goes live once the save is open. Without --level that is the first site, unless the
    // save says another is current; a level given on the command line is read from where it
    // is given.
    std::vector<std::string> sites;
    for (const char* site : kSites) sites.push_back((folder / site).string());
    int site = 0;
    if (!commandLine_.level.empty()) {
        // A file of the list keeps its place in it; any other is a list of its own.
        const auto listed = std::find(sites.begin(), sites.end(), SiteName(commandLine_.level));
        if (listed != sites.end()) {
            site = static_cast<int>(listed - sites.begin());
        } else {
            sites = {commandLine_.level};
        }
    }
    std::string error;
    std::unique_ptr<Platform::Scene> scene = LoadLevel(sites[static_cast<std::size_t>(site)]);
    if (scene == nullptr) return kExitBadLevel;
    // Every level needs the shared state; without it nothing would start.
    const Platform::Asset* shared = engine_->GetResources().LoadAsset(Sandforge::DataController::kDefaultPath, &error);
    const auto* data = dynamic_cast<const Sandforge::Data*>(shared);
    if (data == nullptr || data->PlayerTemplate() == nullptr) {
        const std::string path = std::string("\"") + Sandforge::DataController::kDefaultPath + "\"";
        if (shared != nullptr)
            error = path + (data == nullptr ? " is not a Data asset" : ": _player names no player template");
        std::cerr << "sandforge: " << error << "\n";
        return kExitBadLevel;
    }
    const Platform::GameObject* hand = nullptr;
    if (commandLine_.marketingHand) {
        hand = engine_->GetResources().LoadTemplate(kMarketingHandPath, &error);
        if (hand == nullptr) {
            std::cerr << "sandforge: " << error << "\n";
            return kExitBadLevel;
        }
    }
    if (const int status = OpenSave(); status != kExitOk) return status;
    if (commandLine_.reset) Sandforge::ExtensionModel::DeleteAllData(engine_->Settings());
    if (commandLine_.level.empty()) {
        const int saved = std::clamp(engine_->Settings().GetInt(Sandforge::GameManager::kSiteKey, 0), 0,
                                     static_cast<int>(sites.size()) - 1);
        if (saved != site) {
            site = saved;
            scene = LoadLevel(sites[static_cast<std::size_t>(site)]);
            if (scene == nullptr) return kExitBadLevel;
        }
    }
    OpenAnalytics();
    const auto live = LogicTimes::Clock::now();
    engine_->Scenes().SetScenes(std::move(sites));
    engine_->Scenes().SetActiveIndex(site);
    Platform::SceneLoader::InstallSceneList(*engine_);
    engine_->ReplaceActiveScene(std::move(scene));
    // Kept across sites, as the recording goes on.
    if (hand != nullptr) Platform::Instantiate(*hand, nullptr).KeepAcrossScenes();
    minutes_ = std::make_unique<MinuteLog>(*engine_, commandLine_.seconds);
    if (inputScript_) inputFeed_ = inputScript_->Play(*engine_);
    if (commandLine_.autoplay) autoPlayer_ = std::make_unique<Autoplay::AutoPlayer>(*engine_);
    logicTimes_.AddStartUp(LogicTimes::Clock::now() - live);
    return kExitOk;
}

std::string GameApp::SiteName(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
}

std::unique_ptr<Platform::Scene> GameApp::LoadLevel(const std::string& path) {
    std::string error;
    std::unique_ptr<Platform::Scene> scene = Platform::SceneLoader::LoadFile(engine_->GetResources(), path, &error);
    if (scene == nullptr) std::cerr << "sandforge: " << error << "\n";
    return scene;
}

int GameApp::RunWindow() {
    std::string error;
    if (!commandLine_.screenshot.empty()) {
        if (!ScreenshotRunner(*engine_, commandLine_, logicTimes_).Run(kFixedFrameTime, &error)) {
            std::cerr << "sandforge: " << error << "\n";
            return kExitNoWindow;
        }
        return Finish();
    }
    window_ = std::make_unique<WindowRunner>(*engine_, commandLine_, host_, logicTimes_);
    if (!window_->Open(&error)) {
        std::cerr << "sandforge: " << error << "\n";
        return kExitNoWindow;
    }
    DesktopFrameLoop desktop;
    FrameLoop& frames = host_.frames != nullptr ? *host_.frames : desktop;
    // The browser's loop returns at once and closes later: the status outlives this call.
    frames.Run([this] { return window_->Frame(); },
               [this] {
                   window_.reset();
                   finishStatus_ = Finish();
               });
    return finishStatus_;
}

int GameApp::OpenSave() {
    const std::string path = commandLine_.save.empty() ? DefaultSavePath() : commandLine_.save;
    std::string error;
    auto store = Platform::SqliteSettingsStore::Open(path, &error);
    if (!store) {
        std::cerr << "sandforge: " << error << "\n";
        return kExitBadSave;
    }
    if (host_.saves != nullptr) {
        engine_->SetSettings(std::make_unique<SavePointStore>(std::move(store), *host_.saves));
    } else {
        engine_->SetSettings(std::move(store));
    }
    return kExitOk;
}

void GameApp::OpenAnalytics() {
    const std::string save = commandLine_.save.empty() ? DefaultSavePath() : commandLine_.save;
    analytics_ = std::make_unique<AnalyticsJournal>(commandLine_.analytics.empty() ? AnalyticsJournal::BesideSave(save)
                                                                                   : commandLine_.analytics);
    const bool sdkEnabled = engine_->Settings().GetInt(kSdkSetting, 1) > 0;
    engine_->Services().Provide<Sandforge::IAnalyticsService>(analytics_.get());
    engine_->Services().Provide<Sandforge::IPublisherSdk>(sdkEnabled ? analytics_.get() : nullptr);
}

int GameApp::RunHeadless() {
    const long frames = std::lround(commandLine_.seconds / kFixedFrameTime);
    for (long i = 0; i < frames && QuitSignals::Received() == 0; ++i) {
        const auto start = LogicTimes::Clock::now();
        engine_->Step(kFixedFrameTime);
        logicTimes_.Record(LogicTimes::Clock::now() - start, engine_->SceneLoads());
    }
    return Finish();
}

int GameApp::Finish() {
    if (const int signal = QuitSignals::Received()) Log::Info("Quitting on signal " + std::to_string(signal));
    // The quit is one save point: what the level stores as it quits and closes goes in whole.
    Platform::SettingsStore& save = engine_->Settings();
    save.BeginBatch();
    engine_->Quit();
    if (!commandLine_.report.empty()) WriteJson(commandLine_.report, ReportJson());
    if (!commandLine_.dump.empty()) {
        const nlohmann::json dump = Platform::SceneDumper::Dump(*engine_);
        WriteJson(commandLine_.dump, dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    // The level closes: its components hear that they are destroyed (the analytics relay
    // reports the completion), which tearing the engine down alone would not tell them.
    engine_->ReplaceActiveScene(engine_->MakeScene("closed"));
    std::string error;
    if (!save.CommitLastBatch(&error)) {
        std::cerr << "sandforge: " << error << "\n";
        return kExitBadSave;
    }
    return kExitOk;
}

void GameApp::WriteJson(const std::string& target, const std::string& text) const {
    if (target == "-") {
        std::cout << text << "\n";
        return;
    }
    std::ofstream out(target);
    out << text << "\n";
    // A failed open leaves the stream in a failed state that the write does not clear, so this one
    // check covers it. The failure is logged and does not change the exit status.
    if (!out) Log::Error("cannot write '" + target + "'");
}

std::string GameApp::ReportJson() const {
    const Platform::Time& time = engine_->GetTime();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    nlohmann::json report;
    report["gameSeconds"] = std::round(time.TimeSinceStart() * 1e6) / 1e6;
    report["frames"] = time.FrameCount();
    report["wallSeconds"] = wall;
    report["seed"] = commandLine_.seed;
    if (analytics_ != nullptr) report["analyticsFile"] = analytics_->Path();
    logicTimes_.AddTo(report);
    AddGameReport(report, *engine_, *minutes_);
    return report.dump();
}
