// sandforge_scenario: runs scenario files against the game and prints every expectation
// with its figure. Exit 0 only when every scenario holds; 1 when one fails or is
// malformed; 2 on a bad command line.
//     sandforge_scenario [--game PATH] FILE [FILE...]
// The game defaults to the sandforge executable beside this one.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ignored;
    std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "sandforge";
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--game" && i + 1 < args.size()) {
            game = args[++i];
        } else if (args[i].starts_with("--")) {
            std::cerr << "sandforge_scenario: unknown argument '" << args[i] << "'\n";
            files.clear();
            break;
        } else {
            files.emplace_back(args[i]);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: sandforge_scenario [--game PATH] FILE [FILE...]\n";
        return 2;
    }
    const ScenarioRunner runner(game);
    bool allHold = true;
    for (const std::filesystem::path& file : files) allHold = runner.Run(file, std::cout) && allHold;
    return allHold ? 0 : 1;
}
