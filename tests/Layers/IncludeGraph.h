#pragma once
// The include graph of the source tree and the layer rules it must keep: which library
// may include which (the engine layer, the game, the renderer, the built-in player, the
// app), no circles between engine modules or between game folders, and headers that
// leave the field-description builder to their sources.
/// Reads files only; a rule broken is reported as one line naming the file.

#include <filesystem>
#include <string>
#include <vector>

namespace SandforgeTest {

class IncludeGraph {
public:
    /// Reads every .h and .cpp below root/src and root/app.
    explicit IncludeGraph(const std::filesystem::path& root);

    /// One line per forbidden include: "<file>: includes <header>: <rule>".
    std::vector<std::string> ForbiddenIncludes() const;
    /// One line per circle between engine modules or between game folders.
    std::vector<std::string> Circles() const;
    int FileCount() const { return static_cast<int>(files_.size()); }

private:
    struct Include {
        std::string header;  // as written between the quotes or brackets
        bool angled = false;
    };
    struct File {
        std::string path;  // relative to the root, with '/'
        std::vector<Include> includes;
    };

    /// The circles in the folder graph of one library ("src/Platform/", depth 1, or
    /// "src/Sandforge/", any depth); files right in the prefix folder are exempt.
    std::vector<std::string> CirclesBelow(const std::string& prefix, bool firstLevelOnly) const;

    std::vector<File> files_;
};

}  // namespace SandforgeTest
