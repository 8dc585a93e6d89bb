// The window on the main screen under Xvfb, as a desktop player without a GPU runs it, for
// five seconds of wall time. windowFramesPerSecond: frames drawn per wall second (target at
// most 60, the pacer's cap); windowCores: CPU seconds of the game per wall second (target at
// most 1). Skipped where there is no xvfb-run or no window could be opened.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "Figures.h"

namespace {

constexpr int kSeconds = 5;

std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = path.string();
    quoted.insert(quoted.begin(), '\'');
    quoted.push_back('\'');
    return quoted;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WindowMainScreen(benchmark::State& state) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        state.SkipWithError("no xvfb-run here to give a display");
        return;
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("sandforge-window-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path report = dir / "report.json";
    const std::filesystem::path times = dir / "times.txt";
    {
        std::ofstream script(dir / "run.sh");
        script << "TIMEFORMAT='%U %S %R'\n{ time timeout -s TERM " << kSeconds << " " << Quoted(SANDFORGE_BINARY)
               << " --reset --save " << Quoted(dir / "save.db") << " --report " << Quoted(report)
               << " >/dev/null 2>&1; } 2>" << Quoted(times) << "\n";
    }
    double framesPerSecond = 0.0;
    double cores = 0.0;
    for (auto _ : state) {
        const std::string command = "xvfb-run -a -s '-screen 0 720x1280x24' bash " + Quoted(dir / "run.sh") +
                                    " >/dev/null 2>&1";
        // The game is stopped by timeout's signal, so the script's status says nothing.
        (void)std::system(command.c_str());
        if (!std::filesystem::exists(report)) {
            state.SkipWithError("the window did not run here");
            break;
        }
        const nlohmann::json run = nlohmann::json::parse(ReadAll(report), nullptr, false);
        double user = 0.0, system = 0.0, real = 0.0;
        std::istringstream(ReadAll(times)) >> user >> system >> real;
        if (run.is_discarded() || !run.contains("frames") || real <= 0.0) {
            state.SkipWithError("the window run left no report");
            break;
        }
        framesPerSecond = run["frames"].get<double>() / run["wallSeconds"].get<double>();
        cores = (user + system) / real;
    }
    std::filesystem::remove_all(dir);
    if (framesPerSecond > 0.0) {
        Bench::ReportFigure("windowFramesPerSecond", framesPerSecond);
        Bench::ReportFigure("windowCores", cores);
    }
}
BENCHMARK(WindowMainScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
