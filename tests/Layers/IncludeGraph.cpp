/*
 * Collects the include lines of the .h and .cpp files under src and app and reports those that
 * break the layering. The constructor scans the tree once into files_; ForbiddenIncludes and
 * LayerBreaches only read that list, so they can be called in either order. The first judges
 * includes between libraries, and of window system headers, through Rule and HeaderRule. The
 * second judges the order inside each library of kLayered through LayerOf and PlaceOf. Both return
 * one text line per finding, with path, line number and reason, and an empty list when nothing
 * breaks.
 */
#include "Layers/IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <regex>

#include "Layers/LayerOrder.h"

namespace SandforgeTest {
namespace fs = std::filesystem;

namespace {

// A library by the folder its files live in; its quoted includes start with the same name.
enum class Library { Platform, Game, Render, Autoplay, App, Other };

Library LibraryOfFile(const std::string& path) {
    if (path.starts_with("src/Platform/")) return Library::Platform;
    if (path.starts_with("src/Sandforge/")) return Library::Game;
    if (path.starts_with("src/Render/")) return Library::Render;
    if (path.starts_with("src/Autoplay/")) return Library::Autoplay;
    if (path.starts_with("app/")) return Library::App;
    return Library::Other;
}

// Quoted includes are read as relative to src/, so "Render/A.h" is looked up as src/Render/A.h. A
// name that starts with none of the library folders gives Other, which no rule forbids.
Library LibraryOfHeader(const std::string& header) { return LibraryOfFile("src/" + header); }

bool IsWindowSystemHeader(const std::string& header) {
    // These are plain prefixes: "SDL" matches both SDL.h and SDL2/SDL.h, while the entries ending
    // in a slash match a folder only.
    static const char* const kPrefixes[] = {"SDL", "GLES", "GL/", "EGL", "KHR/", "imgui", "backends/"};
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [&](const char* prefix) { return header.starts_with(prefix); });
}

// Why `from` may not include `header`, or empty when it may.
std::string Rule(Library from, const std::string& header, bool angled) {
    // Angled includes are judged only as window system headers; Render and App may use those, so
    // they fall through to the empty answer.
    if (angled) {
        const bool windowSystem = IsWindowSystemHeader(header);
        if (windowSystem && from == Library::Platform) return "the engine layer knows no SDL, OpenGL or ImGui";
        if (windowSystem && from == Library::Game) return "the game knows no SDL, OpenGL or ImGui";
        if (windowSystem && from == Library::Autoplay) return "the built-in player steers through the engine's input";
        return {};
    }
    const Library to = LibraryOfHeader(header);
    switch (from) {
        case Library::Platform:
            if (to == Library::Game || to == Library::Render || to == Library::Autoplay)
                return "the engine layer includes only itself";
            break;
        case Library::Game:
            if (to == Library::Render || to == Library::Autoplay)
                return "the game includes only itself and the engine layer";
            // Other engine headers are open to the game; this one is refused by its exact name.
            if (header == "Platform/Engine/Engine.h")
                return "the game reaches its engine's services through its world (Platform/Core/World.h)";
            break;
        case Library::Render:
            if (to == Library::Game || to == Library::Autoplay) return "drawing reads the engine layer only";
            break;
        case Library::Autoplay:
            if (to == Library::Render) return "the built-in player does not draw";
            break;
        // App, and files outside the known libraries, may include every library.
        default: break;
    }
    return {};
}

// Why the header at `path` may not include `header`, or empty when it may: a header names
// the field-description builder only, so that including it stays cheap.
std::string HeaderRule(const std::string& path, const std::string& header) {
    // Sources are exempt, and so is the scene folder, where the two headers named below live.
    if (!path.ends_with(".h") || path.starts_with("src/Platform/Scene/")) return {};
    if (header == "Platform/Scene/TypeBuilder.h" || header == "Platform/Scene/TypeRegistry.h")
        return "a header declares Describe with Platform/Scene/TypeBuilderFwd.h; its source defines it";
    return {};
}

// One layered library: its folder, its layers lowest first, whether a layer is a folder of
// the first level only (engine modules) or a whole folder path (game folders), and what the
// messages call it.
struct Layers {
    // Ends in a slash, so that cutting it off a path leaves no leading slash for LayerOf to trip
    // over.
    std::string prefix;
    const std::string_view* begin;
    const std::string_view* end;
    bool firstLevelOnly;
    const char* what;
};

const Layers kLayered[] = {
    {"src/Platform/", kEngineModules.data(), kEngineModules.data() + kEngineModules.size(), true,
     "the engine's modules"},
    {"src/Sandforge/", kGameFolders.data(), kGameFolders.data() + kGameFolders.size(), false, "the game's folders"},
};

// The layer of `path` below the library's folder: its first folder, or its whole folder
// path; empty for files right in the library's folder (they may include every layer).
std::string LayerOf(const Layers& layers, const std::string& path) {
    // The path must start with the prefix. With firstLevelOnly, src/Platform/Scene/Sub/A.h gives
    // "Scene", cut at the first slash; without it, src/Sandforge/Core/Data/A.h gives "Core/Data",
    // cut at the last.
    const std::string rest = path.substr(layers.prefix.size());
    const std::size_t cut = layers.firstLevelOnly ? rest.find('/') : rest.rfind('/');
    return cut == std::string::npos ? std::string() : rest.substr(0, cut);
}

// The place of `layer` in the order, or -1 when the order lacks it.
int PlaceOf(const Layers& layers, const std::string& layer) {
    const auto* it = std::find(layers.begin, layers.end, layer);
    return it == layers.end ? -1 : static_cast<int>(it - layers.begin);
}

}  // namespace

IncludeGraph::IncludeGraph(const fs::path& root) {
    // Group 1 is the opening bracket or quote and group 2 the header name. Only blanks may stand
    // before the #, so an include behind // does not count.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const char* top : {"src", "app"}) {
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Kept relative to the root and with forward slashes, because the rules compare it
            // with prefixes such as "src/Platform/".
            File file{fs::relative(entry.path(), root).generic_string(), {}};
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::regex_search(line, match, kInclude))
                    file.includes.push_back({match[2].str(), match[1].str() == "<", number});
            files_.push_back(std::move(file));
        }
    }
    // Directory iteration has no fixed order; sorting gives the findings the same order on every
    // run.
    std::sort(files_.begin(), files_.end(), [](const File& a, const File& b) { return a.path < b.path; });
}

std::vector<std::string> IncludeGraph::ForbiddenIncludes() const {
    std::vector<std::string> lines;
    for (const File& file : files_) {
        const Library from = LibraryOfFile(file.path);
        for (const Include& include : file.includes) {
            std::string why = Rule(from, include.header, include.angled);
            // Asked only when Rule had no objection, so an include yields at most one finding.
            if (why.empty() && !include.angled) why = HeaderRule(file.path, include.header);
            if (!why.empty())
                lines.push_back(file.path + ":" + std::to_string(include.line) + ": includes " + include.header + ": " +
                                why);
        }
    }
    return lines;
}

std::vector<std::string> IncludeGraph::LayerBreaches() const {
    std::vector<std::string> lines;
    for (const Layers& layers : kLayered) {
        for (const File& file : files_) {
            if (!file.path.starts_with(layers.prefix)) continue;
            const std::string from = LayerOf(layers, file.path);
            if (from.empty()) continue;
            const int fromPlace = PlaceOf(layers, from);
            if (fromPlace < 0) {
                lines.push_back(file.path + ":1: " + from + " is not in the order of " + layers.what +
                                " (tests/Layers/LayerOrder.h, README)");
                continue;
            }
            for (const Include& include : file.includes) {
                const std::string target = "src/" + include.header;
                // Only quoted includes that stay inside the same library are a matter of its layer
                // order; those crossing into another are left to ForbiddenIncludes.
                if (include.angled || !target.starts_with(layers.prefix)) continue;
                const std::string to = LayerOf(layers, target);
                if (to.empty() || to == from) continue;
                const int toPlace = PlaceOf(layers, to);
                // Only a strictly lower place is allowed: a file at place 3 may include places 0
                // to 2, while place 5 is reported as coming after it. A place of -1 fails the
                // first test and is reported as missing from the order.
                if (toPlace >= 0 && toPlace < fromPlace) continue;
                const std::string why = toPlace < 0 ? to + " is not in the order of " + layers.what
                                                    : to + " comes after " + from + " in the order of " + layers.what;
                lines.push_back(file.path + ":" + std::to_string(include.line) + ": includes " + include.header + ": " +
                                why);
            }
        }
    }
    return lines;
}

}  // namespace SandforgeTest
