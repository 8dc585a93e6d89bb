/*
 * Tests the include-layer rules from two sides: what IncludeGraph reports, and whether the README
 * lists the same layers as LayerOrder.h. The graph runs once over the real source tree, where both
 * reports must be empty, and then over small trees that TempDir holds for one case at a time.
 * Those trees prove that a clean result on the real tree means something, since each broken rule
 * is shown to produce a line. ReadmeLayers and Names bring the README text and the arrays to the
 * same vector type, so one comparison covers names and order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Layers/IncludeGraph.h"
#include "Layers/LayerOrder.h"
#include "TempDir.h"

namespace SandforgeTest {
namespace {

// Comparing the joined text with an empty string, rather than testing the vector's size, makes a
// failing test print the offending lines themselves.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The first cell of each row of the README's engine module table, and the first word of
// each line of its block of game folders.
std::vector<std::string> ReadmeLayers(const std::string& readme, const std::string& after, bool table) {
    std::vector<std::string> names;
    // The text must contain `after`: otherwise find returns npos and substr throws, which is why
    // the README test asserts both markers first.
    std::istringstream in(readme.substr(readme.find(after)));
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (table) {
            if (!line.starts_with("|")) {
                // Prose between the heading and the table is skipped, and the first line without a
                // leading bar after the table ends it, so later tables are not read.
                if (inside) break;
                continue;
            }
            inside = true;
            if (!line.starts_with("| ")) continue;  // the line under the header
            // For "| Core | text |" the first " |" is at index 6, so 6 - 2 = 4 characters are
            // taken from index 2: "Core".
            const std::string cell = line.substr(2, line.find(" |") - 2);
            if (cell != "module") names.push_back(cell);
        } else {
            // The first fence opens the block and the second closes it; text before the opening
            // fence is ignored.
            if (line.starts_with("```")) {
                if (inside) break;
                inside = true;
                continue;
            }
            // A line holding just a name has no space, so find gives npos and substr returns the
            // whole line. Names must start in the first column, as an indented line would yield an
            // empty one.
            if (inside && !line.empty()) names.push_back(line.substr(0, line.find(' ')));
        }
    }
    return names;
}

template <std::size_t N>
std::vector<std::string> Names(const std::array<std::string_view, N>& layers) {
    // Builds a std::string from each string_view, because EXPECT_EQ needs the same element type on
    // both sides.
    return {layers.begin(), layers.end()};
}

TEST(IncludeRulesTest, TheSourceTreeKeepsItsLayers) {
    const IncludeGraph graph(SANDFORGE_SOURCE_DIR);
    // An empty graph has no breaches either, so a wrong source path would pass the two checks
    // below without this lower bound.
    ASSERT_GT(graph.FileCount(), 100);
    EXPECT_EQ(Joined(graph.ForbiddenIncludes()), "");
    EXPECT_EQ(Joined(graph.LayerBreaches()), "");
}

TEST(IncludeRulesTest, TheReadmeListsTheLayersInTheCheckedOrder) {
    const std::string readme = ReadFile(std::string(SANDFORGE_SOURCE_DIR) + "/README.md");
    ASSERT_NE(readme.find("### Engine modules"), std::string::npos);
    ASSERT_NE(readme.find("The game's folders form layers"), std::string::npos);
    // Vector equality also compares positions, so a swapped pair fails just as a missing or extra
    // name does.
    EXPECT_EQ(ReadmeLayers(readme, "### Engine modules", true), Names(kEngineModules));
    EXPECT_EQ(ReadmeLayers(readme, "The game's folders form layers", false), Names(kGameFolders));
}

TEST(IncludeRulesTest, EachForbiddenIncludeIsReportedWithItsFile) {
    struct Case {
        const char* file;
        const char* include;
    };
    // Each row breaks one rule once. The spaced "#  include" row checks that the directive is
    // found when blanks surround the '#', and the last two rows are headers because a .cpp may
    // include the type builder.
    const Case cases[] = {
        {"src/Platform/Core/A.cpp", "#include \"Sandforge/Stack/Table.h\""},
        {"src/Platform/Core/A.cpp", "#include \"Render/Renderer.h\""},
        {"src/Platform/Core/A.cpp", "#include \"Autoplay/AutoPlayer.h\""},
        {"src/Sandforge/Stack/A.cpp", "#include \"Render/Renderer.h\""},
        {"src/Sandforge/Stack/A.cpp", "#include \"Autoplay/AutoPlayer.h\""},
        {"src/Sandforge/Stack/A.cpp", "#include <SDL2/SDL.h>"},
        {"src/Sandforge/Stack/A.h", "  #  include <GLES3/gl3.h>"},
        {"src/Sandforge/Stack/A.cpp", "#include <imgui.h>"},
        {"src/Sandforge/Core/Data/A.cpp", "#include \"Platform/Engine/Engine.h\""},
        {"src/Render/A.cpp", "#include \"Sandforge/Stack/Table.h\""},
        {"src/Render/A.cpp", "#include \"Autoplay/AutoPlayer.h\""},
        {"src/Autoplay/A.cpp", "#include \"Render/Renderer.h\""},
        {"src/Sandforge/Stack/A.h", "#include \"Platform/Scene/TypeBuilder.h\""},
        {"src/Platform/Physics/A.h", "#include \"Platform/Scene/TypeRegistry.h\""},
    };
    for (const Case& c : cases) {
        // A new directory for each row keeps the files of earlier rows out of the count. The
        // included header is never written, so the rule has to work from the include line alone.
        TempDir dir;
        dir.Write(c.file, std::string("#pragma once\n") + c.include + "\n");
        const std::vector<std::string> lines = IncludeGraph(dir.Path()).ForbiddenIncludes();
        ASSERT_EQ(lines.size(), 1u) << c.file << " " << c.include;
        EXPECT_TRUE(lines[0].starts_with(std::string(c.file) + ":2: includes ")) << lines[0];
    }
}

TEST(IncludeRulesTest, AnIncludeUpTheLayerOrderIsReportedWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* include;
        const char* why;
    };
    // The rows cover distant layers, direct neighbours (Input and Core, UI and Engine), a folder
    // named by two path parts (Core/Data), and a target the order lacks.
    const Case cases[] = {
        {"src/Sandforge/Stack/A.cpp", "Sandforge/Factories/FactoryTable.h", "Factories comes after Stack"},
        {"src/Sandforge/Stack/A.h", "Sandforge/Tasks/Task.h", "Tasks comes after Stack"},
        {"src/Sandforge/Pool/A.h", "Sandforge/Core/Data/Data.h", "Core/Data comes after Pool"},
        {"src/Sandforge/Pool/A.cpp", "Sandforge/Stack/Table.h", "Stack comes after Pool"},
        {"src/Sandforge/Stack/A.cpp", "Sandforge/Nowhere/B.h", "Nowhere is not in the order"},
        {"src/Platform/Core/A.cpp", "Platform/Physics/PhysicsWorld.h", "Physics comes after Core"},
        {"src/Platform/Input/A.h", "Platform/Core/World.h", "Core comes after Input"},
        {"src/Platform/UI/A.cpp", "Platform/Engine/Engine.h", "Engine comes after UI"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write(c.file, std::string("#pragma once\n\n#include \"") + c.include + "\"\n");
        const std::vector<std::string> lines = IncludeGraph(dir.Path()).LayerBreaches();
        ASSERT_EQ(lines.size(), 1u) << c.file << " " << c.include << "\n" << Joined(lines);
        EXPECT_TRUE(lines[0].starts_with(std::string(c.file) + ":3: includes " + c.include + ": ")) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }
}

TEST(IncludeRulesTest, AFolderMissingFromTheOrderIsReported) {
    TempDir dir;
    dir.Write("src/Sandforge/Stack/Heaps/A.h", "#include \"Platform/Core/Log.h\"\n");
    dir.Write("src/Platform/Sound/A.h", "#include \"Platform/Core/Log.h\"\n");
    const std::vector<std::string> lines = IncludeGraph(dir.Path()).LayerBreaches();
    // Both includes point at a low engine module, so the unknown folder is the one thing to report
    // per file. Stack is in the order, but Stack/Heaps needs an entry of its own. The Platform
    // line is expected first although its file was written second.
    ASSERT_EQ(lines.size(), 2u) << Joined(lines);
    EXPECT_EQ(lines[0].find("src/Platform/Sound/A.h:1: Sound is not in the order of the engine's modules"), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].find("src/Sandforge/Stack/Heaps/A.h:1: Stack/Heaps is not in the order of the game's folders"),
              0u)
        << lines[1];
}

TEST(IncludeRulesTest, AllowedIncludesPass) {
    TempDir dir;
    // These files are the permitted counterparts of the forbidden rows above: the same headers,
    // included from places that may use them.
    dir.Write("src/Sandforge/Stack/A.cpp", "#include \"Platform/Core/Log.h\"\n#include <vector>\n");
    dir.Write("src/Sandforge/Stack/B.cpp", "#include \"Platform/Scene/TypeBuilder.h\"\n");
    dir.Write("src/Sandforge/Stack/B.h", "#include \"Platform/Scene/TypeBuilderFwd.h\"\n");
    dir.Write("src/Render/A.cpp", "#include \"Platform/Engine/Engine.h\"\n#include <SDL2/SDL.h>\n");
    dir.Write("src/Autoplay/A.cpp", "#include \"Sandforge/Stack/Table.h\"\n");
    dir.Write("app/A.cpp", "#include \"Render/Renderer.h\"\n#include \"Autoplay/AutoPlayer.h\"\n");
    // Down the layer order, within a layer, and from the game's own folder.
    dir.Write("src/Sandforge/Stack/C.cpp",
              "#include \"Sandforge/Pool/ProductType.h\"\n#include \"Sandforge/Stack/B.h\"\n");
    // Core/Data stands after both Pool and Stack in the order, despite its Core prefix, so these
    // two includes point downwards.
    dir.Write("src/Sandforge/Core/Data/D.h", "#include \"Sandforge/Stack/B.h\"\n#include \"Sandforge/Pool/P.h\"\n");
    dir.Write("src/Sandforge/RegisterGameTypes.cpp", "#include \"Sandforge/Analitics/GA.h\"\n");
    dir.Write("src/Platform/Physics/P.h", "#include \"Platform/Scene/Asset.h\"\n#include \"Platform/Core/Ref.h\"\n");
    dir.Write("src/Platform/Engine/E.cpp", "#include \"Platform/UI/Canvas.h\"\n");
    const IncludeGraph graph(dir.Path());
    EXPECT_EQ(Joined(graph.ForbiddenIncludes()), "");
    EXPECT_EQ(Joined(graph.LayerBreaches()), "");
}

}  // namespace
}  // namespace SandforgeTest
