// The executable's --screenshot: one frame at a game time, as a PNG of the asked size,
// made without any display (SDL's offscreen driver) when there is none. The runs use a
// small level of their own, so that what the picture must show is known.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <set>
#include <string>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;

// A camera above and behind the origin looking down at a red crate on the left and a
// blue ball on the right, under a blue sky, with a half-filled bar and a label on top.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Camera", "position": [0, 6, -10], "rotation": [25, 0, 0],
   "components": [{"type": "Camera", "isMain": true, "backgroundColor": [0.35, 0.6, 0.9, 1]}]},
  {"name": "Crate", "position": [-1.5, 0.5, 0],
   "components": [{"type": "MeshRenderer", "shape": "Box", "materials": [{"color": [0.9, 0.15, 0.1, 1]}]}]},
  {"name": "Ball", "position": [1.5, 1, 0], "scale": [2, 2, 2],
   "components": [{"type": "MeshRenderer", "shape": "Sphere", "materials": [{"color": [0.1, 0.3, 0.95, 1]}]}]},
  {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [
      {"type": "UIRect", "anchor": [0.5, 0.9], "size": [200, 30]},
      {"type": "Image", "fillAmount": 0.5, "color": [1, 1, 1, 1]}]},
    {"name": "Label", "components": [
      {"type": "UIRect", "anchor": [0.5, 0.8], "size": [200, 40]},
      {"type": "Text", "text": "Sandforge", "fontSize": 32}]}]}
]})";

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.Path().empty());
        dir.Write("level.json", kLevel);
    }

    /// Runs the game on the test level with `args` and a save file of its own; returns the exit status.
    int Run(const std::string& args) {
        last = RunGame("--level " + Quoted(dir.Path() / "level.json") + " --save " + Quoted(dir.Path() / "save.db") +
                       " " + args);
        return last.status;
    }
    bool CannotDraw() const { return LacksDrawing(last); }
    const std::string& Stderr() const { return last.err; }

    TempDir dir;
    RunResult last;
};

TEST_F(ScreenshotTest, WritesAPngOfTheRequestedSizeShowingTheScene) {
    const fs::path png = dir.Path() / "frame.png";
    Run("--screenshot " + Quoted(png) + " --at 0.5 --width 270 --height 480");
    if (CannotDraw()) GTEST_SKIP() << "no offscreen drawing here: " << Stderr();
    ASSERT_EQ(last.status, 0) << Stderr();

    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a readable PNG: " << stbi_failure_reason();
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 480);
    // Sky, ground, the crate and the ball: far from one flat colour, with red on the left
    // half and blue on the right.
    std::set<unsigned> colors;
    int redLeft = 0, redRight = 0, blueLeft = 0, blueRight = 0;
    for (int i = 0; i < width * height; ++i) {
        const stbi_uc* p = pixels + i * 3;
        colors.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
        const bool left = i % width < width / 2;
        if (p[0] > p[1] + 80 && p[0] > p[2] + 80) ++(left ? redLeft : redRight);
        if (p[2] > p[0] + 80 && p[2] > p[1] + 40 && p[1] < 120) ++(left ? blueLeft : blueRight);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colors.size(), 16u);
    EXPECT_GT(redLeft, 200);
    EXPECT_LT(redRight, redLeft / 10);
    EXPECT_GT(blueRight, 200);
    EXPECT_LT(blueLeft, blueRight / 10);
}

// Drawing reads the game and never changes it: the scene after a run that drew its last
// frame is the scene after the same run without drawing.
TEST_F(ScreenshotTest, DrawingChangesNoGameState) {
    const fs::path png = dir.Path() / "frame.png";
    ASSERT_EQ(Run("--headless --seconds 0.5 --dump " + Quoted(dir.Path() / "plain.json")), 0) << Stderr();
    Run("--screenshot " + Quoted(png) + " --at 0.5 --width 540 --height 960 --dump " +
        Quoted(dir.Path() / "drawn.json"));
    if (CannotDraw()) GTEST_SKIP() << "no offscreen drawing here: " << Stderr();
    ASSERT_EQ(last.status, 0) << Stderr();
    const std::string plain = ReadFile(dir.Path() / "plain.json");
    EXPECT_NE(plain.find("\"Sandforge\""), std::string::npos) << "the dump lacks the label";
    EXPECT_EQ(ReadFile(dir.Path() / "drawn.json"), plain);
}

TEST_F(ScreenshotTest, AnUnwritableTargetFailsWithOneLine) {
    const fs::path png = dir.Path() / "missing" / "frame.png";
    EXPECT_NE(Run("--screenshot " + Quoted(png) + " --width 64 --height 64"), 0);
    if (CannotDraw()) GTEST_SKIP() << "no offscreen drawing here: " << Stderr();
    EXPECT_FALSE(fs::exists(png));
    const std::string err = Stderr();
    EXPECT_NE(err.find(png.string()), std::string::npos) << err;
}

}  // namespace
}  // namespace SandforgeTest
