#pragma once
// Running the game executable from a test: a temporary folder that cleans up after
// itself, and one run with its exit status and captured output.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace SandforgeTest {

/// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sandforge-run-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs the game binary with `args` (already quoted for the shell), no standard input,
/// in the folder `cwd` (the test's own when empty).
inline RunResult RunGame(const std::string& args, const std::filesystem::path& cwd = {}) {
    TempDir capture;
    const std::filesystem::path out = capture.Path() / "out";
    const std::filesystem::path err = capture.Path() / "err";
    const std::string command = (cwd.empty() ? std::string() : "cd " + Quoted(cwd) + " && ") +
                                "'" SANDFORGE_BINARY "' " + args + " </dev/null >" + Quoted(out) + " 2>" + Quoted(err);
    const int raw = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

}  // namespace SandforgeTest
