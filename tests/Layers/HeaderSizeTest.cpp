// Every public header, preprocessed alone with the build's own compiler and flags, stays
// within the line budget of its area (the README's "Header budgets"): a header that
// starts including what it only points at shows up here, named with its size.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace SandforgeTest {
namespace {

struct Budget {
    std::string_view path;  // a folder below src/ or one header; the longest match wins
    long lines;
};

// Keep in step with the README's "Header budgets".
constexpr Budget kBudgets[] = {
    {"Sandforge", 50000},
    {"Autoplay", 50000},
    {"Render", 50000},
    // The pool copies scene objects, so it includes the object and the scene copier.
    {"Sandforge/Pool/ObjectPool.h", 70000},
    {"Sandforge/Pool/PoolInScene.h", 70000},
    {"Platform", 60000},
    // Field descriptions and the physics world carry the standard containers and glm whole.
    {"Platform/Scene/FieldTraits.h", 80000},
    {"Platform/Scene/TypeBuilder.h", 80000},
    {"Platform/Scene/TypeRegistry.h", 80000},
    {"Platform/Physics/PhysicsWorld.h", 80000},
    {"Platform/Engine/Engine.h", 90000},
    // The scene-file readers and writers include the JSON library.
    {"Platform/Scene/FieldReader.h", 115000},
    {"Platform/Scene/FieldWriter.h", 115000},
    {"Platform/Scene/JsonFile.h", 115000},
    {"Platform/Scene/ReferenceResolver.h", 115000},
    {"Platform/Scene/SceneDumper.h", 115000},
    {"Platform/Scene/SceneLoader.h", 115000},
    {"Platform/Scene/SceneSchema.h", 115000},
};

long BudgetOf(const std::string& header) {
    std::size_t best = 0;
    long lines = 0;
    for (const Budget& budget : kBudgets) {
        const std::string_view path = budget.path;
        const bool matches = header == path || (header.starts_with(path) && header[path.size()] == '/');
        if (matches && path.size() > best) {
            best = path.size();
            lines = budget.lines;
        }
    }
    return lines;
}

// The build's command for one source of the area (src/<area>/...), made to preprocess
// standard input instead: no object file, no source file, no line markers.
std::string PreprocessCommand(const nlohmann::json& commands, const std::string& area) {
    const std::string folder = std::string(SANDFORGE_SOURCE_DIR) + "/src/" + area + "/";
    for (const nlohmann::json& entry : commands) {
        const std::string file = entry.value("file", "");
        if (!file.starts_with(folder) || !entry.contains("command")) continue;
        std::string command = entry["command"].get<std::string>();
        command = std::regex_replace(command, std::regex(R"( -o \S+)"), "");
        command = std::regex_replace(command, std::regex(R"( -c \S+)"), "");
        return command + " -E -P -x c++ -";
    }
    return {};
}

// Lines the preprocessor writes for a file holding only the include; -1 when it fails.
long ExpandedLines(const std::string& command, const std::string& header) {
    const std::string shell = "echo '#include \"" + header + "\"' | " + command + " 2>/dev/null";
    FILE* pipe = popen(shell.c_str(), "r");
    if (pipe == nullptr) return -1;
    long lines = 0;
    char buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) lines += std::count(buffer, buffer + read, '\n');
    return pclose(pipe) == 0 ? lines : -1;
}

int Workers() {
    const char* jobs = std::getenv("SANDFORGE_JOBS");
    const int wanted = jobs != nullptr ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(wanted, 1, 8);
}

TEST(HeaderSizeTest, EveryPublicHeaderStaysWithinItsAreasBudget) {
    std::ifstream in(SANDFORGE_COMPILE_COMMANDS);
    ASSERT_TRUE(in) << "no " << SANDFORGE_COMPILE_COMMANDS;
    const nlohmann::json commands = nlohmann::json::parse(in);

    struct Header {
        std::string path;  // below src/
        std::string command;
        long lines = 0;
    };
    std::vector<Header> headers;
    const std::filesystem::path src = std::filesystem::path(SANDFORGE_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h") continue;
        const std::string path = entry.path().lexically_relative(src).generic_string();
        headers.push_back(Header{path, {}, 0});
    }
    std::sort(headers.begin(), headers.end(), [](const Header& a, const Header& b) { return a.path < b.path; });
    for (Header& header : headers) {
        const std::string area = header.path.substr(0, header.path.find('/'));
        header.command = PreprocessCommand(commands, area);
        ASSERT_FALSE(header.command.empty()) << "no build command for src/" << area;
        ASSERT_GT(BudgetOf(header.path), 0) << "src/" << header.path << " has no budget";
    }

    std::atomic<std::size_t> next{0};
    const int count = Workers();
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        workers.emplace_back([&] {
            for (std::size_t h = next++; h < headers.size(); h = next++) {
                headers[h].lines = ExpandedLines(headers[h].command, headers[h].path);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    for (const Header& header : headers) {
        EXPECT_GE(header.lines, 0) << "src/" << header.path << " does not preprocess alone";
        EXPECT_LE(header.lines, BudgetOf(header.path))
            << "src/" << header.path << " expands to " << header.lines << " lines";
    }
}

}  // namespace
}  // namespace SandforgeTest
