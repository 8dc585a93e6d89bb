#pragma once
// Runs the game for one invocation of the executable: opens the save, builds the engine,
// loads the level, then loops headless (fixed frame time) or in a window, and writes the
// report and dump at the end. Run() returns the process exit status.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "AppHost.h"
#include "CommandLine.h"
#include "InputScript.h"
#include "LogicTimes.h"
#include "Platform/Engine/Engine.h"

class AnalyticsJournal;
class MinuteLog;
class WindowRunner;

namespace Autoplay {
class AutoPlayer;
}

class GameApp {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitBadArguments = 2;
    static constexpr int kExitBadLevel = 3;
    /// The save cannot be opened, or the last save at the quit cannot be written.
    static constexpr int kExitBadSave = 4;
    /// No window or offscreen drawing could be made, or the screenshot not written.
    static constexpr int kExitNoWindow = 1;
    /// The game's types are registered wrongly (a programming error found at start-up).
    static constexpr int kExitBadTypes = 5;
    /// Headless runs step by this much game time per frame, so that runs repeat exactly.
    static constexpr double kFixedFrameTime = 1.0 / 60.0;

    explicit GameApp(CommandLine commandLine, AppHost host = {});
    ~GameApp();
    /// The exit status once the run is over. In the browser a window's run goes on after
    /// it returns 0: the page calls its frames (FrameLoop), and the GameApp must stay.
    int Run();
    /// Everything before the first frame: the types, the level, the save, the input and
    /// the built-in player. kExitOk with the level live (or the schema printed, with no
    /// engine); benchmarks drive the engine from here themselves.
    int Start();
    /// Null before Start() or after a --schema run.
    Platform::Engine* GetEngine() { return engine_.get(); }
    /// The report of the run so far, as --report writes it at the end. Only after Start().
    std::string ReportJson() const;

    /// $XDG_DATA_HOME/sandforge/settings.db, or ~/.local/share/sandforge/settings.db.
    static std::string DefaultSavePath();
    /// The folder holding the game's levels/ and resources/ folders: the current folder
    /// when it holds both (empty), else the executable's folder, else the source folder the
    /// build was configured from; empty when none does.
    static std::filesystem::path GameFolder();

private:
    int OpenSave();
    /// A level file, or null with its one line written to stderr.
    std::unique_ptr<Platform::Scene> LoadLevel(const std::string& path);
    /// The path as the site list writes it ("levels/site.json").
    static std::string SiteName(const std::string& path);
    /// The analytics file, and the publisher SDK's instance when the save's setting allows it.
    void OpenAnalytics();
    int RunHeadless();
    /// The window, or with --screenshot the one offscreen frame.
    int RunWindow();
    /// The quit: the level saves and closes, the report and dump are written. kExitOk, or
    /// kExitBadSave when the last save could not be written (said in one line on stderr).
    int Finish();
    /// `target` is a file or "-" for stdout; a failed write is logged.
    void WriteJson(const std::string& target, const std::string& text) const;

    CommandLine commandLine_;
    AppHost host_;
    /// Outlives the engine, whose level may report until it is torn down.
    std::unique_ptr<AnalyticsJournal> analytics_;
    std::unique_ptr<Platform::Engine> engine_;
    std::optional<InputScript> inputScript_;
    Platform::Subscription inputFeed_;
    std::unique_ptr<Autoplay::AutoPlayer> autoPlayer_;
    std::unique_ptr<MinuteLog> minutes_;
    /// The window while it is open; closed before the engine goes.
    std::unique_ptr<WindowRunner> window_;
    /// What the quit after the window closed returned (kExitOk until then).
    int finishStatus_ = kExitOk;
    std::chrono::steady_clock::time_point wallStart_;
    LogicTimes logicTimes_;
};
