#pragma once
// Runs scenario files against the game executable: each run is headless, replays the
// scenario as its --input, writes its --report to a private temporary folder and, unless
// the scenario names a save, uses a fresh save there too, so scenarios never touch the
// player's save and can run side by side. Prints every expectation with the figure the
// report shows and PASS or FAIL.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class ScenarioRunner {
public:
    /// `game` is the sandforge executable; runs start in the current folder.
    explicit ScenarioRunner(std::filesystem::path game);

    /// Runs the scenario at `path`, printing to `out`; true when it is well formed, the game
    /// exits with 0 and every expectation holds.
    bool Run(const std::filesystem::path& path, std::ostream& out) const;

private:
    /// The game's exit status, or -1 when it could not be started or did not exit normally.
    int RunGame(const std::vector<std::string>& args, const std::filesystem::path& errors) const;

    std::filesystem::path game_;
};
