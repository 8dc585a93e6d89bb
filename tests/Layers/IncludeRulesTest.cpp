/*
 * Checks the include graph on the real source tree, which must give no messages, and on small
 * trees written to temporary folders, where the expected messages are known. The headers named in
 * the small trees need not exist, because the graph reads include lines as text and opens no
 * header through them. Joined turns the messages into one string, so that a failed comparison
 * prints them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Layers/IncludeGraph.h"
#include "TempDir.h"

namespace SandforgeTest {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(IncludeRulesTest, TheSourceTreeKeepsItsLayers) {
    const IncludeGraph graph(SANDFORGE_SOURCE_DIR);
    // A graph without files would pass both checks below, so a wrong root has to stop the test
    // here.
    ASSERT_GT(graph.FileCount(), 100);
    EXPECT_EQ(Joined(graph.ForbiddenIncludes()), "");
    EXPECT_EQ(Joined(graph.Circles()), "");
}

TEST(IncludeRulesTest, EachForbiddenIncludeIsReportedWithItsFile) {
    struct Case {
        const char* file;
        const char* include;
    };
    // The last two cases break no library rule, as both folders may include the engine layer; the
    // header rule alone reports them, because their files end in .h. The GLES3 case also covers
    // blanks around the #.
    const Case cases[] = {
        {"src/Platform/Core/A.cpp", "#include \"Sandforge/Stack/Table.h\""},
        {"src/Platform/Core/A.cpp", "#include \"Render/Renderer.h\""},
        {"src/Platform/Core/A.cpp", "#include \"Autoplay/AutoPlayer.h\""},
        {"src/Sandforge/Stack/A.cpp", "#include \"Render/Renderer.h\""},
        {"src/Sandforge/Stack/A.cpp", "#include \"Autoplay/AutoPlayer.h\""},
        {"src/Sandforge/Stack/A.cpp", "#include <SDL2/SDL.h>"},
        {"src/Sandforge/Stack/A.h", "  #  include <GLES3/gl3.h>"},
        {"src/Sandforge/Stack/A.cpp", "#include <imgui.h>"},
        {"src/Render/A.cpp", "#include \"Sandforge/Stack/Table.h\""},
        {"src/Render/A.cpp", "#include \"Autoplay/AutoPlayer.h\""},
        {"src/Autoplay/A.cpp", "#include \"Render/Renderer.h\""},
        {"src/Sandforge/Stack/A.h", "#include \"Platform/Scene/TypeBuilder.h\""},
        {"src/Platform/Physics/A.h", "#include \"Platform/Scene/TypeRegistry.h\""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write(c.file, std::string("#pragma once\n") + c.include + "\n");
        const std::vector<std::string> lines = IncludeGraph(dir.Path()).ForbiddenIncludes();
        // Each case has a tree of its own, so the one line can come only from its include. The
        // assertion must stop the test before lines[0] is read from an empty list.
        ASSERT_EQ(lines.size(), 1u) << c.file << " " << c.include;
        EXPECT_TRUE(lines[0].starts_with(std::string(c.file) + ": includes ")) << lines[0];
    }
}

TEST(IncludeRulesTest, AllowedIncludesPass) {
    TempDir dir;
    dir.Write("src/Sandforge/Stack/A.cpp", "#include \"Platform/Core/Log.h\"\n#include <vector>\n");
    // The header refused to A.h in the test above is allowed here, because B.cpp is a source.
    dir.Write("src/Sandforge/Stack/B.cpp", "#include \"Platform/Scene/TypeBuilder.h\"\n");
    dir.Write("src/Sandforge/Stack/B.h", "#include \"Platform/Scene/TypeBuilderFwd.h\"\n");
    dir.Write("src/Render/A.cpp", "#include \"Platform/Engine/Engine.h\"\n#include <SDL2/SDL.h>\n");
    dir.Write("src/Autoplay/A.cpp", "#include \"Sandforge/Stack/Table.h\"\n");
    dir.Write("app/A.cpp", "#include \"Render/Renderer.h\"\n#include \"Autoplay/AutoPlayer.h\"\n");
    const IncludeGraph graph(dir.Path());
    EXPECT_EQ(Joined(graph.ForbiddenIncludes()), "");
    EXPECT_EQ(Joined(graph.Circles()), "");
}

TEST(IncludeRulesTest, CirclesBetweenModulesOrGameFoldersAreReported) {
    TempDir dir;
    // Engine modules: Physics -> Core -> Physics, through a source file.
    dir.Write("src/Platform/Core/A.h", "#include \"Platform/Input/Input.h\"\n");
    // Core also includes Input, but no file of Input includes anything here, so that edge is a
    // dead end and adds no circle.
    dir.Write("src/Platform/Core/A.cpp", "#include \"Platform/Physics/B.h\"\n");
    dir.Write("src/Platform/Physics/B.h", "#include \"Platform/Core/A.h\"\n");
    // Game folders at any depth: Core/Data -> Stack -> Tasks -> Core/Data.
    dir.Write("src/Sandforge/Core/Data/D.cpp", "#include \"Sandforge/Stack/S.h\"\n");
    dir.Write("src/Sandforge/Stack/S.h", "#include \"Sandforge/Tasks/T.h\"\n");
    // Edges join folders, not files: S.h includes T.h, yet it is T.cpp that leads on to Core/Data,
    // and the circle still counts.
    dir.Write("src/Sandforge/Tasks/T.cpp", "#include \"Sandforge/Core/Data/D.h\"\n");
    // The game's root folder may include every folder.
    dir.Write("src/Sandforge/RegisterGameTypes.cpp", "#include \"Sandforge/Stack/S.h\"\n");
    const std::vector<std::string> circles = IncludeGraph(dir.Path()).Circles();
    // Engine circles come before game circles, which fixes the two indexes. The search starts from
    // the folder that sorts first, so the texts begin with Core and Core/Data.
    ASSERT_EQ(circles.size(), 2u) << Joined(circles);
    EXPECT_NE(circles[0].find("Core -> Physics -> Core"), std::string::npos) << circles[0];
    EXPECT_NE(circles[1].find("Core/Data -> Stack -> Tasks -> Core/Data"), std::string::npos) << circles[1];
}

}  // namespace
}  // namespace SandforgeTest
