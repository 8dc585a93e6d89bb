/*
 * Scans the C++ files under src and app for include lines and checks them against the layer rules
 * and for circles between folders. The constructor reads everything once into files_, sorted by
 * path, and both queries work on that list without going back to the disk. ForbiddenIncludes
 * judges each include by itself, from the including file and the header's name. Circles folds the
 * files into folders and searches the resulting graph depth first.
 */
#include "Layers/IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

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

// Quoted includes are written relative to src, so one prefix table serves files and headers:
// "Render/Renderer.h" is looked up as "src/Render/Renderer.h" and gives Render. A header named
// without a folder gives Other, which no rule forbids.
Library LibraryOfHeader(const std::string& header) {
    return LibraryOfFile("src/" + header);
}

bool IsWindowSystemHeader(const std::string& header) {
    static const char* const kPrefixes[] = {"SDL", "GLES", "GL/", "EGL", "KHR/", "imgui", "backends/"};
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [&](const char* prefix) { return header.starts_with(prefix); });
}

// Why `from` may not include `header`, or empty when it may.
std::string Rule(Library from, const std::string& header, bool angled) {
    if (angled) {
        const bool windowSystem = IsWindowSystemHeader(header);
        if (windowSystem && from == Library::Platform) return "the engine layer knows no SDL, OpenGL or ImGui";
        if (windowSystem && from == Library::Game) return "the game knows no SDL, OpenGL or ImGui";
        if (windowSystem && from == Library::Autoplay) return "the built-in player steers through the engine's input";
        return {};
    }
    const Library to = LibraryOfHeader(header);
    // What is not named here is allowed: Autoplay may include the game, for one. App and Other
    // files reach the default and may include any library.
    switch (from) {
        case Library::Platform:
            if (to == Library::Game || to == Library::Render || to == Library::Autoplay)
                return "the engine layer includes only itself";
            break;
        case Library::Game:
            if (to == Library::Render || to == Library::Autoplay) return "the game includes only itself and the engine layer";
            break;
        case Library::Render:
            if (to == Library::Game || to == Library::Autoplay) return "drawing reads the engine layer only";
            break;
        case Library::Autoplay:
            if (to == Library::Render) return "the built-in player does not draw";
            break;
        default:
            break;
    }
    return {};
}

// Why the header at `path` may not include `header`, or empty when it may: a header names
// the field-description builder only, so that including it stays cheap.
std::string HeaderRule(const std::string& path, const std::string& header) {
    // Sources pass because they are where Describe is defined, and the Scene folder passes because
    // the builder headers live there.
    if (!path.ends_with(".h") || path.starts_with("src/Platform/Scene/")) return {};
    if (header == "Platform/Scene/TypeBuilder.h" || header == "Platform/Scene/TypeRegistry.h")
        return "a header declares Describe with Platform/Scene/TypeBuilderFwd.h; its source defines it";
    return {};
}

// The folder of `path` below `prefix`: its first component only, or the whole folder path.
std::string FolderBelow(const std::string& path, const std::string& prefix, bool firstLevelOnly) {
    // With the prefix "src/Sandforge/", "src/Sandforge/Core/Data/D.h" gives "Core" when only the
    // first level counts and "Core/Data" otherwise. A file right in the prefix folder, or outside
    // it, gives an empty string, which keeps it out of the graph.
    if (!path.starts_with(prefix)) return {};
    const std::string rest = path.substr(prefix.size());
    const std::size_t cut = firstLevelOnly ? rest.find('/') : rest.rfind('/');
    return cut == std::string::npos ? std::string() : rest.substr(0, cut);
}

}  // namespace

IncludeGraph::IncludeGraph(const fs::path& root) {
    // Group 1 is the opening mark, which tells angled from quoted, and group 2 the header name.
    // Blanks may stand around the #, but an include behind // does not match, as only blanks may
    // come before the #.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const char* top : {"src", "app"}) {
        // The directory iterator throws on a missing folder, and a small test tree may have only
        // one of the two.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // The rules compare prefixes such as "src/Platform/", so the path must be relative to
            // the root and use '/'.
            File file{fs::relative(entry.path(), root).generic_string(), {}};
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line))
                if (std::regex_search(line, match, kInclude)) file.includes.push_back({match[2].str(), match[1].str() == "<"});
            files_.push_back(std::move(file));
        }
    }
    // Directory iteration has no fixed order; sorting keeps the messages, and the file each one
    // names, the same from run to run.
    std::sort(files_.begin(), files_.end(), [](const File& a, const File& b) { return a.path < b.path; });
}

std::vector<std::string> IncludeGraph::ForbiddenIncludes() const {
    std::vector<std::string> lines;
    for (const File& file : files_) {
        const Library from = LibraryOfFile(file.path);
        for (const Include& include : file.includes) {
            std::string why = Rule(from, include.header, include.angled);
            // An include gets at most one line: the header rule is asked only when the library
            // rule had nothing to say.
            if (why.empty() && !include.angled) why = HeaderRule(file.path, include.header);
            if (!why.empty()) lines.push_back(file.path + ": includes " + include.header + ": " + why);
        }
    }
    return lines;
}

std::vector<std::string> IncludeGraph::Circles() const {
    std::vector<std::string> lines = CirclesBelow("src/Platform/", true);
    const std::vector<std::string> game = CirclesBelow("src/Sandforge/", false);
    lines.insert(lines.end(), game.begin(), game.end());
    return lines;
}

std::vector<std::string> IncludeGraph::CirclesBelow(const std::string& prefix, bool firstLevelOnly) const {
    // folder -> folder it includes -> the first file that does so (for the message)
    std::map<std::string, std::map<std::string, std::string>> edges;
    for (const File& file : files_) {
        const std::string from = FolderBelow(file.path, prefix, firstLevelOnly);
        if (from.empty()) continue;
        for (const Include& include : file.includes) {
            if (include.angled) continue;
            const std::string to = FolderBelow("src/" + include.header, prefix, firstLevelOnly);
            if (to.empty() || to == from) continue;
            // emplace keeps an existing entry, so the message names the first file in path order
            // that makes this edge.
            edges[from].emplace(to, file.path + " includes " + include.header);
        }
    }
    // Depth-first search; a back edge closes a circle, reported once per folder it starts from.
    std::vector<std::string> lines;
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        // edges[folder] adds an empty entry for a folder that includes no other. Inserting into a
        // std::map leaves iterators and references valid, so this loop, those of the outer calls
        // and the one that starts the search can go on.
        for (const auto& [to, via] : edges[folder]) {
            if (state[to] == 1) {
                std::string circle;
                // Starting at the place of `to` on the path leaves out the folders that merely led
                // to the circle: with the path A, B, C and an edge from C to B, the text is B -> C
                // -> B.
                for (auto it = std::find(path.begin(), path.end(), to); it != path.end(); ++it) circle += *it + " -> ";
                lines.push_back(prefix + ": " + circle + to + " (" + via + ")");
            } else if (state[to] == 0) {
                visit(to);
            }
        }
        path.pop_back();
        // A finished folder is not searched again; a later edge to it closes no circle, since it
        // is no longer on the path.
        state[folder] = 2;
    };
    for (const auto& [folder, targets] : edges)
        if (state[folder] == 0) visit(folder);
    return lines;
}

}  // namespace SandforgeTest
