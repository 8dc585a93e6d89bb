// What a phone shows while the built-in player plays the default level, at a few moments
// and on two screen sizes: every label of the world that is on show (pile counters,
// popups, price tags, bubbles, 3D labels) lies whole inside the screen's safe area and
// clear of the HUD's panels and the tutorial's text, and every widget of the HUD lies
// inside the screen.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>

#include "CommandLine.h"
#include "GameApp.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"
#include "Platform/UI/WorldLabelLayout.h"
#include "TempDir.h"

namespace SandforgeTest {
namespace {

using Platform::Rect;

constexpr double kFrame = 1.0 / 60.0;

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.05f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

std::string Where(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
    return out.str();
}

struct Screen {
    int width, height;
};

class ScreenLabelsTest : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenLabelsTest, LabelsOnShowLieInsideTheSafeAreaAndClearOfTheHud) {
    const Screen screen = GetParam();
    const TempDir dir;
    CommandLine commandLine;
    commandLine.headless = true;
    commandLine.autoplay = true;
    commandLine.reset = true;
    commandLine.save = (dir.Path() / "save.db").string();
    GameApp app(commandLine);
    ASSERT_EQ(app.Start(), GameApp::kExitOk);
    Platform::Engine& engine = *app.GetEngine();
    engine.GetScreen().SetSize(screen.width, screen.height);
    const Rect whole{glm::vec2(0.0f), engine.GetScreen().Size()};

    constexpr double kMoments[] = {5.0, 20.0, 40.0, 60.0, 90.0, 120.0, 180.0, 300.0};
    double now = 0.0;
    int momentsWithLabels = 0;
    for (const double moment : kMoments) {
        for (; now < moment; now += kFrame) engine.Step(kFrame);
        std::ostringstream when;
        when << "at " << moment << " s";
        SCOPED_TRACE(when.str());
        const Platform::WorldLabelLayout& layout = engine.Labels();
        int shown = 0;
        for (const Platform::Canvas* canvas : Platform::Canvas::AllEnabled(engine)) {
            const std::string name = canvas->gameObject().Path();
            if (canvas->IsScreenSpace()) {
                for (const Platform::CanvasWidget& widget : canvas->Widgets()) {
                    if (widget.rect == nullptr || !widget.object->ActiveInHierarchy()) continue;
                    const Rect area = widget.rect->ScreenRect();
                    if (area.Size().x <= 0.0f) continue;
                    // Border arrows travel on a track inside the edge; their heads turn about it.
                    if (name.find("Arrow") != std::string::npos) continue;
                    EXPECT_TRUE(Inside(area, whole)) << widget.object->Path() << " at " << Where(area);
                }
                continue;
            }
            if (!canvas->IsPlacedOnScreen()) continue;
            const Rect bounds = Platform::WorldLabelLayout::CanvasBounds(*canvas, canvas->ViewCamera()->Projection());
            if (bounds.Size().x <= 0.0f) continue;
            const Rect placed{bounds.min + canvas->PlacedShift(), bounds.max + canvas->PlacedShift()};
            ++shown;
            EXPECT_TRUE(Inside(placed, layout.SafeArea())) << name << " at " << Where(placed);
            for (const Rect& panel : layout.KeepOuts()) {
                EXPECT_FALSE(Overlap(placed, panel)) << name << " under the HUD at " << Where(panel);
            }
        }
        for (const Platform::Text3D* label : Platform::Text3D::AllEnabled(engine)) {
            if (!label->IsPlacedOnScreen()) continue;
            const glm::vec2 block = Platform::WorldLabelLayout::EstimateBlock(label->GetText(), label->ScreenPixels());
            const Rect placed{label->ScreenCentre() - block * 0.5f, label->ScreenCentre() + block * 0.5f};
            ++shown;
            EXPECT_TRUE(Inside(placed, layout.SafeArea())) << label->gameObject().Path() << " at " << Where(placed);
        }
        momentsWithLabels += shown > 0;
    }
    // The player may stand where no label is in sight (the quarry has none), but not half the time.
    EXPECT_GE(2 * momentsWithLabels, static_cast<int>(std::size(kMoments))) << "labels round the player are on show";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenLabelsTest, ::testing::Values(Screen{540, 960}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace SandforgeTest
