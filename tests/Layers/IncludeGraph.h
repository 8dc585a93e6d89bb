#pragma once
// The include graph of the source tree and the layer rules it must keep: which library
// may include which (the engine layer, the game, the renderer, the built-in player, the
// app; the game not the Engine itself), engine modules and game folders that include only those below them in the layer
// order (tests/Layers/LayerOrder.h), and headers that leave the field-description
// builder to their sources.
/// Reads files only; a rule broken is reported as one line naming the file and line.

#include <filesystem>
#include <string>
#include <vector>

namespace SandforgeTest {

class IncludeGraph {
public:
    /// Reads every .h and .cpp below root/src and root/app.
    explicit IncludeGraph(const std::filesystem::path& root);

    /// One line per forbidden include: "<file>:<line>: includes <header>: <rule>".
    std::vector<std::string> ForbiddenIncludes() const;
    /// One line per include of an engine module or game folder that is not below the
    /// includer's own in the layer order, and per file in a folder the order lacks:
    /// "<file>:<line>: includes <header>: <why>".
    std::vector<std::string> LayerBreaches() const;
    int FileCount() const { return static_cast<int>(files_.size()); }

private:
    struct Include {
        std::string header;  // as written between the quotes or brackets
        bool angled = false;
        int line = 0;
    };
    struct File {
        std::string path;  // relative to the root, with '/'
        std::vector<Include> includes;
    };

    std::vector<File> files_;
};

}  // namespace SandforgeTest
