#pragma once
// Runs the game executable as tools do, in the source folder (where levels/ and
// resources/ are), and collects its exit status and output.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "TempTree.h"

struct GameProcess {
    int status = -1;
    std::string out;
    std::string err;

    /// `args` are already quoted for the shell; standard input is empty.
    static GameProcess Run(const std::string& args) {
        const TempTree capture;
        const std::string out = (capture.Root() / "out").string();
        const std::string err = (capture.Root() / "err").string();
        const std::string command = "cd '" SANDFORGE_SOURCE_DIR "' && '" SANDFORGE_BINARY "' " + args +
                                    " </dev/null >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        GameProcess result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = Read(out);
        result.err = Read(err);
        return result;
    }

    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
