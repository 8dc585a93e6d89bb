// Screenshots of the default level as a player sees it on a phone-sized screen: the main
// screen's start button stands out from what is behind it, once the game has started
// the follow camera keeps the player in the middle of the picture, and an arrow to an
// off-screen place stands at the screen's edge.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};

    /// 0..1 colour at pixels from the bottom-left corner.
    glm::vec3 At(int x, int y) const {
        const stbi_uc* p = pixels.get() + (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
};

class SiteScreenshotTest : public ::testing::Test {
protected:
    /// Takes a screenshot of the level in `cwd` (the source folder by default); skips the
    /// test when this machine can make no offscreen context.
    bool Shoot(const std::string& args, Picture* picture, const fs::path& cwd = SANDFORGE_SOURCE_DIR) {
        const fs::path png = dir.Path() / "shot.png";
        const RunResult run = RunGame("--screenshot " + Quoted(png) + " --width " + std::to_string(kWidth) +
                                          " --height " + std::to_string(kHeight) + " --reset --save " +
                                          Quoted(dir.Path() / "save.db") + " " + args,
                                      cwd);
        if (LacksDrawing(run)) {
            skipped = "no offscreen OpenGL ES context here: " + run.err;
            return false;
        }
        EXPECT_EQ(run.status, 0) << run.err;
        int channels = 0;
        picture->pixels.reset(stbi_load(png.c_str(), &picture->width, &picture->height, &channels, 3));
        EXPECT_NE(picture->pixels, nullptr) << "not a readable PNG";
        return picture->pixels != nullptr;
    }

    TempDir dir;
    std::string skipped;
};

/// The UIRect fields of the object named `name` in a level file.
const json* FindRect(const json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name && node.contains("components")) {
        for (const json& component : node.at("components")) {
            if (component.value("type", "") == "UIRect") return &component;
        }
    }
    if (node.is_structured()) {
        for (const json& child : node) {
            if (const json* found = FindRect(child, name)) return found;
        }
    }
    return nullptr;
}

glm::vec2 Vec2(const json& rect, const char* field, glm::vec2 otherwise) {
    return rect.contains(field) ? glm::vec2(rect[field][0].get<float>(), rect[field][1].get<float>()) : otherwise;
}

TEST_F(SiteScreenshotTest, TheMainScreenShowsTheStartButton) {
    Picture shot;
    if (!Shoot("--at 0.5", &shot)) {
        if (!skipped.empty()) GTEST_SKIP() << skipped;
        return;
    }
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    // Both sites place this HUD.
    const json hud = json::parse(ReadFile(SANDFORGE_SOURCE_DIR "/resources/UI/Hud.json"));
    const json* rect = FindRect(hud, "StartButton");
    ASSERT_NE(rect, nullptr) << "the HUD has no StartButton";
    const glm::vec2 centre = Vec2(*rect, "anchor", glm::vec2(0.5f)) * glm::vec2(kWidth, kHeight) +
                             Vec2(*rect, "anchoredPosition", glm::vec2(0.0f));
    const glm::vec2 half = Vec2(*rect, "size", glm::vec2(100.0f)) * 0.5f;

    // The button's face against a frame just outside it: they must not look alike.
    glm::vec3 inside(0.0f), outside(0.0f);
    int inCount = 0, outCount = 0;
    for (int y = static_cast<int>(centre.y - half.y * 2.0f); static_cast<float>(y) < centre.y + half.y * 2.0f; ++y) {
        for (int x = static_cast<int>(centre.x - half.x * 1.3f); static_cast<float>(x) < centre.x + half.x * 1.3f;
             ++x) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            const glm::vec2 d = glm::abs(glm::vec2(x, y) - centre);
            if (d.x < half.x * 0.6f && d.y < half.y * 0.6f) {
                inside += shot.At(x, y);
                ++inCount;
            } else if (d.x > half.x * 1.1f || d.y > half.y * 1.2f) {
                outside += shot.At(x, y);
                ++outCount;
            }
        }
    }
    ASSERT_GT(inCount, 100);
    ASSERT_GT(outCount, 100);
    EXPECT_GT(glm::length(inside / float(inCount) - outside / float(outCount)), 0.25f)
        << "the start button does not stand out where it is";
}

// The player's template is copied with a colour nothing else in the level has, so its
// pixels can be told apart.
TEST_F(SiteScreenshotTest, AfterTheStartThePlayerIsInTheMiddleThird) {
    const fs::path site = dir.Path() / "site";
    fs::create_directories(site);
    fs::copy(SANDFORGE_SOURCE_DIR "/levels", site / "levels", fs::copy_options::recursive);
    fs::copy(SANDFORGE_SOURCE_DIR "/resources", site / "resources", fs::copy_options::recursive);
    json player = json::parse(ReadFile(site / "resources/Player.json"));
    int painted = 0;
    const auto paint = [&](auto& self, json& node) -> void {
        if (node.is_object() && node.value("type", "") == "MeshRenderer") {
            node["materials"] = json::array({{{"color", {1.0, 0.0, 1.0, 1.0}}, {"emission", 0.6}}});
            ++painted;
        }
        if (node.is_structured()) {
            for (json& child : node) self(self, child);
        }
    };
    paint(paint, player);
    ASSERT_GT(painted, 0) << "the player template draws nothing";
    dir.Write("site/resources/Player.json", player.dump());

    Picture shot;
    if (!Shoot("--at 3 --autoplay", &shot, site)) {
        if (!skipped.empty()) GTEST_SKIP() << skipped;
        return;
    }
    glm::vec2 sum(0.0f);
    int count = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const glm::vec3 c = shot.At(x, y);
            if (c.r > 0.5f && c.b > 0.5f && c.g < 0.4f * glm::min(c.r, c.b)) {
                sum += glm::vec2(x, y);
                ++count;
            }
        }
    }
    ASSERT_GT(count, 150) << "the player is not in the picture";
    const glm::vec2 centre = sum / float(count);
    EXPECT_GT(centre.x, kWidth / 3.0f);
    EXPECT_LT(centre.x, kWidth * 2.0f / 3.0f);
    EXPECT_GT(centre.y, kHeight / 3.0f);
    EXPECT_LT(centre.y, kHeight * 2.0f / 3.0f);
}

// A copy of the level with a plain border arrow aimed at the second zone's far factory,
// painted a colour nothing else in the level has.
TEST_F(SiteScreenshotTest, AnArrowToAnOffScreenPlaceStandsAtTheEdge) {
    const fs::path site = dir.Path() / "site";
    fs::create_directories(site);
    fs::copy(SANDFORGE_SOURCE_DIR "/levels", site / "levels", fs::copy_options::recursive);
    fs::copy(SANDFORGE_SOURCE_DIR "/resources", site / "resources", fs::copy_options::recursive);
    json level = json::parse(ReadFile(site / "levels/site.json"));
    level["objects"].push_back(json::parse(R"({"name": "Arrows", "place": "ArrowsContainer", "children": [
        {"name": "ToFactory", "place": "BorderArrow", "overrides": [
          {"component": "BorderArrow", "fields": {"_target": "Zone2/RubyFactory"}},
          {"path": "Pivot/Head", "component": "Image", "fields": {"color": [1, 0, 1, 1]}}]}]})"));
    dir.Write("site/levels/site.json", level.dump());

    Picture shot;
    if (!Shoot("--at 3 --autoplay", &shot, site)) {
        if (!skipped.empty()) GTEST_SKIP() << skipped;
        return;
    }
    int count = 0;
    int inner = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const glm::vec3 c = shot.At(x, y);
            if (c.r > 0.8f && c.b > 0.8f && c.g < 0.2f) {
                ++count;
                if (x > 150 && x < kWidth - 150 && y > 150 && y < kHeight - 150) ++inner;
            }
        }
    }
    EXPECT_GT(count, 300) << "no arrow in the picture";
    EXPECT_EQ(inner, 0) << "the arrow is not at the edge";
}

}  // namespace
}  // namespace SandforgeTest
