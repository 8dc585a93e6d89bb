/*
 * Plays one scenario by starting the game as a child process and judging the report it writes. Run
 * loads the scenario, builds the command line around a fresh temporary folder, waits in RunGame
 * for the game to end, then checks each expectation against the parsed report. It returns true
 * only if the game exited with 0, the report is a JSON object and no expectation failed. The
 * report and the error output live in the folder, so they must be read before Run returns and
 * removes it.
 */
#include "ScenarioRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "ScenarioFile.h"

// Handed to posix_spawn, so the game inherits the runner's environment.
extern char** environ;

namespace {

// A fresh folder under the system's temporary folder, removed with its contents.
class RunFolder {
public:
    RunFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sandforge-scenario-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer. On failure path_ stays empty, which
        // Run checks and the destructor skips.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string. Run relies on this: an absent report then
// fails to parse, and absent error output becomes "no message".
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line of the game's error output, for a one-line failure.
std::string FirstLine(const std::string& text) {
    const std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "no message" : line;
}

}  // namespace

ScenarioRunner::ScenarioRunner(std::filesystem::path game) : game_(std::move(game)) {}

bool ScenarioRunner::Run(const std::filesystem::path& path, std::ostream& out) const {
    const std::string label = path.string();
    std::string error;
    const auto scenario = ScenarioFile::Load(label, &error);
    if (!scenario) {
        out << error << "\n" << label << ": FAIL (malformed scenario)\n";
        return false;
    }
    const RunFolder folder;
    if (folder.Path().empty()) {
        out << label << ": FAIL (no temporary folder for the run)\n";
        return false;
    }
    const std::filesystem::path report = folder.Path() / "report.json";
    const std::filesystem::path errors = folder.Path() / "stderr.txt";
    std::vector<std::string> args = scenario->RunFlags();
    // The implied flags come last: on a repeated flag the game keeps the last value.
    if (!scenario->NamesSave()) args.insert(args.end(), {"--save", (folder.Path() / "save.db").string()});
    // The scenario file doubles as the input script, since its `# run:` and `# expect:` lines are
    // comments there.
    args.insert(args.end(),
                {"--headless", "--input", std::filesystem::absolute(path).string(), "--report", report.string()});
    out << label << "\n";
    const int status = RunGame(args, errors);
    if (status != 0) {
        out << label << ": FAIL (the game exited with status " << status << ": " << FirstLine(ReadAll(errors)) << ")\n";
        return false;
    }
    const nlohmann::json figures = nlohmann::json::parse(ReadAll(report), nullptr, false);
    if (figures.is_discarded() || !figures.is_object()) {
        out << label << ": FAIL (the game wrote no report)\n";
        return false;
    }
    std::size_t failed = 0;
    for (const Expectation& expectation : scenario->Expectations()) {
        const Expectation::Outcome outcome = expectation.Check(figures);
        if (!outcome.holds) ++failed;
        out << "  " << (outcome.holds ? "PASS" : "FAIL") << "  " << expectation.ToString() << "  (actual "
            << outcome.actual << ")\n";
    }
    const std::size_t total = scenario->Expectations().size();
    // A scenario without expectations passes here, once the game has exited with 0 and written a
    // report.
    if (failed == 0) {
        out << label << ": PASS (" << total << " expectations)\n";
        return true;
    }
    out << label << ": FAIL (" << failed << " of " << total << " expectations failed)\n";
    return false;
}

// Returns the game's exit status, or -1 when it could not be started or waited for, or was ended
// by a signal.
int ScenarioRunner::RunGame(const std::vector<std::string>& args, const std::filesystem::path& errors) const {
    std::vector<std::string> command{game_.string()};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    // The pointers refer to the strings in `command`, which must stay unchanged until the spawn;
    // the null marks the end of the list.
    for (std::string& arg : command) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game reads an empty input, its standard output is dropped, and its error output goes to
    // the file Run quotes from.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    // posix_spawn does not search PATH, so game_ has to be a path to the program. It returns an
    // error number, 0 on success.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // Written where the game's own errors would go, so Run's failure line shows it.
        std::ofstream(errors) << "cannot start '" << game_.string() << "'\n";
        return -1;
    }
    int raw = 0;
    if (waitpid(child, &raw, 0) != child) return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
