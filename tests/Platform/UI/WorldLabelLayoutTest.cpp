// Where the labels of the 3D world land: inside the screen's safe area, off the widgets of
// the HUD canvases that block them, and nowhere when their anchor is off the screen or no
// free place is left; a button on a moved popup is pressed where it is drawn.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"
#include "Platform/UI/WorldLabelLayout.h"

namespace {

using Platform::GameObject;
using Platform::Rect;

constexpr double kFrame = 1.0 / 60.0;

// A camera ten units in front of the world's origin, looking along z, and one HUD canvas that
// labels must keep clear of. Tests add their signs and popups to this scene.
class WorldLabelLayoutTest : public ::testing::Test {
protected:
    WorldLabelLayoutTest() {
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // No canvas in these tests is given a world camera, so the main camera is the one that
        // shows the popups and the 3D text.
        camera.SetMain(true);
        // A HUD panel of 200 x 60 pixels at the top middle of the 540 x 960 screen.
        hud.AddComponent<Platform::Canvas>()->SetBlocksWorldLabels(true);
        auto& rect = *panel.AddComponent<Platform::UIRect>();
        rect.SetSize({200.0f, 60.0f});
        rect.SetAnchor({0.5f, 1.0f});
        // The centre lies 42 below the top, at y = 918, so the panel spans 888 to 948 in height
        // and 170 to 370 across.
        rect.SetAnchoredPosition({0.0f, -42.0f});
        panel.AddComponent<Platform::Image>();
        // One frame fills in the layout; the first test reads the safe area and the blocked areas
        // without stepping itself.
        engine.Step(kFrame);
    }

    const Platform::WorldLabelLayout& Layout() const { return engine.Labels(); }

    Platform::Engine engine;
    Platform::Scene& scene = engine.ActiveScene();
    GameObject& eye = scene.CreateObject("Eye");
    Platform::Camera& camera = *eye.AddComponent<Platform::Camera>();
    GameObject& hud = scene.CreateObject("Hud");
    GameObject& panel = scene.CreateObject("Panel", &hud);
};

TEST_F(WorldLabelLayoutTest, MovesALabelIntoTheSafeAreaAndOffTheHudOrLeavesItOut) {
    const Rect safe = Layout().SafeArea();
    // Stops the test before index 0 is read if nothing blocks. The HUD object has no rectangle of
    // its own, so the panel is the one area expected.
    ASSERT_EQ(Layout().KeepOuts().size(), 1u);
    const Rect panelArea = Layout().KeepOuts()[0];
    EXPECT_GT(safe.min.x, 0.0f);
    EXPECT_LT(safe.max.y, 960.0f);
    // The panel's lower edge is 42 + 30 = 72 below the top; the blocked area must begin lower
    // still.
    EXPECT_LT(panelArea.min.y, 960.0f - 72.0f) << "the panel with a gap round it";

    struct Case {
        const char* what;
        Rect bounds;
        glm::vec2 anchor;
        bool shown;
        glm::vec2 shift;
    };
    // Expected shifts are the smallest that clear the obstacle, taken from the layout's real
    // margins. A left side at -40 must come to safe.min.x, a top at 980 must drop to safe.max.y,
    // and a top at 900 must drop to the blocked area's lower edge. The last two are therefore
    // negative.
    const float dx = safe.min.x + 40.0f;
    const float dy = safe.max.y - 980.0f;
    const float under = panelArea.min.y - 900.0f;
    // The anchor decides whether a label shows at all, its bounds decide how far it moves.
    // Anchored at y = 875 it is below the panel's edge at 888 and just moves down; anchored at 915
    // it lies on the panel and is left out. A label 1200 high fits nowhere on a screen of 960.
    const Case cases[] = {
        {"clear of everything", {{100, 400}, {200, 440}}, {150, 420}, true, {0, 0}},
        {"cut at the left edge", {{-40, 400}, {60, 440}}, {10, 420}, true, {dx, 0}},
        {"cut at the top", {{420, 940}, {520, 980}}, {470, 950}, true, {0, dy}},
        {"reaching under the HUD's panel", {{220, 870}, {320, 900}}, {270, 875}, true, {0, under}},
        {"anchored under the HUD's panel", {{220, 900}, {320, 930}}, {270, 915}, false, {0, 0}},
        {"anchored off the screen", {{-60, 400}, {40, 440}}, {-5, 420}, false, {0, 0}},
        {"taller than the screen", {{100, -100}, {200, 1100}}, {150, 420}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so a call that reports success without writing the
        // shift fails even where the shift should be zero.
        glm::vec2 shift(-1.0f);
        EXPECT_EQ(Layout().Place(c.bounds, c.anchor, &shift), c.shown) << c.what;
        if (!c.shown) continue;
        EXPECT_NEAR(shift.x, c.shift.x, 1e-3f) << c.what;
        EXPECT_NEAR(shift.y, c.shift.y, 1e-3f) << c.what;
    }
}

TEST_F(WorldLabelLayoutTest, APopupAtTheEdgeIsDrawnAndPressedInsideTheScreen) {
    GameObject& popup = scene.CreateObject("Popup");
    popup.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});  // its right half beyond the screen
    popup.AddComponent<Platform::Canvas>()->SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    GameObject& buy = scene.CreateObject("Buy", &popup);
    buy.AddComponent<Platform::UIRect>()->SetSize({2.0f, 1.0f});
    auto& button = *buy.AddComponent<Platform::Button>();
    int clicks = 0;
    button.Lifetime().Add(button.OnClick([&] { ++clicks; }));
    engine.Step(kFrame);

    // The first rectangle includes the layout's shift, the second is the plain projection, so
    // their difference is how far the popup was moved.
    const Rect drawn = buy.GetComponent<Platform::UIRect>()->ScreenRect();
    const Rect projected = buy.GetComponent<Platform::UIRect>()->ProjectedRect();
    EXPECT_GT(projected.max.x, 540.0f);
    EXPECT_LE(drawn.max.x, Layout().SafeArea().max.x + 1e-3f);
    EXPECT_NEAR(drawn.Size().x, projected.Size().x, 1e-3f) << "moved whole, not squeezed";

    Platform::Input& input = engine.GetInput();
    // A point inside the drawn button but left of where it projects. With left edges at 400 and
    // 440, say, it would be x = 421, which a hit test on the unmoved rectangle would miss.
    const glm::vec2 at((drawn.min.x + projected.min.x) * 0.5f + 1.0f, drawn.Center().y);
    input.PointerDown(at);
    engine.Step(kFrame);
    input.PointerUp();
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1) << "a finger presses the button where it is drawn";

    // Now the popup's own position is off the screen, so it is dropped instead of being pulled in,
    // and its button has no area to press.
    popup.GetTransform().SetPosition({9.0f, 0.0f, 0.0f});  // anchored off the screen
    engine.Step(kFrame);
    EXPECT_EQ(buy.GetComponent<Platform::UIRect>()->ScreenRect().Size(), glm::vec2(0.0f));
}

TEST_F(WorldLabelLayoutTest, ThreeDTextIsPlacedWithItsLineHeightAndLeftOutBehindTheCamera) {
    GameObject& sign = scene.CreateObject("Sign");
    sign.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});  // near the left edge
    auto& label = *sign.AddComponent<Platform::Text3D>();
    label.SetText("LEVEL 1/4");
    label.SetFontSize(0.4f);
    engine.Step(kFrame);
    ASSERT_TRUE(label.IsPlacedOnScreen());
    const glm::vec3 projected = camera.WorldToScreenPoint(sign.GetTransform().Position());
    // The focal length in pixels: half the screen height over the tangent of half the view angle.
    // Text of world size s at depth z is s * focal / z pixels high. At 60 degrees the focal length
    // is about 831, so 0.4 at depth 10 comes to about 33 pixels.
    const float focal = 960.0f / (2.0f * std::tan(glm::radians(camera.FieldOfView()) * 0.5f));
    EXPECT_NEAR(label.ScreenPixels(), 0.4f * focal / 10.0f, 1e-3f);
    // The estimated block is centred on the placed point, so half its width to the left is the
    // edge that has to stay inside the safe area.
    const glm::vec2 block = Platform::WorldLabelLayout::EstimateBlock(label.GetText(), label.ScreenPixels());
    EXPECT_GT(label.ScreenCentre().x, projected.x) << "moved right, off the edge";
    EXPECT_GE(label.ScreenCentre().x - block.x * 0.5f, Layout().SafeArea().min.x - 1e-3f);

    // The camera stands at z = -10 and looks towards larger z, so this point is behind it.
    sign.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    engine.Step(kFrame);
    EXPECT_FALSE(label.IsPlacedOnScreen());
}

TEST_F(WorldLabelLayoutTest, ACaptionHungUnderALabelLaterMovesWithItAndStandsAloneOnceTakenOff) {
    GameObject& sign = scene.CreateObject("Sign");
    sign.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});  // near the left edge: pushed right
    auto& label = *sign.AddComponent<Platform::Text3D>();
    label.SetText("LEVEL 1/4");
    engine.Step(kFrame);
    // Added after a frame in which the label was placed alone, so the layout has to notice a child
    // that arrives later.
    GameObject& below = scene.CreateObject("Caption", &sign);
    below.GetTransform().SetLocalPosition({0.0f, -0.6f, 0.0f});
    auto& caption = *below.AddComponent<Platform::Text3D>();
    caption.SetText("UPGRADE");
    engine.Step(kFrame);
    // The move the layout made: the placed centre less the plain projection of the text's
    // position.
    const auto shiftOf = [&](const Platform::Text3D& text) {
        return text.ScreenCentre() - glm::vec2(camera.WorldToScreenPoint(text.transform().Position()));
    };
    ASSERT_TRUE(label.IsPlacedOnScreen());
    ASSERT_TRUE(caption.IsPlacedOnScreen());
    EXPECT_GT(shiftOf(label).x, 0.0f);
    // Both shifts must be the same vector, although the texts differ in length and lie at
    // different heights. Otherwise the caption would drift away from its label.
    EXPECT_NEAR(glm::distance(shiftOf(caption), shiftOf(label)), 0.0f, 1e-3f) << "one sign";

    // Without a parent the caption is placed by its own position, so the shift it shared with the
    // label must be gone.
    below.GetTransform().SetParent(nullptr);
    below.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});  // in the middle: stays where it is
    engine.Step(kFrame);
    ASSERT_TRUE(caption.IsPlacedOnScreen());
    EXPECT_NEAR(glm::length(shiftOf(caption)), 0.0f, 1e-3f);
}

// The layout projects a frame's labels with one view of the camera: each frame takes the
// camera, its settings and the screen as they are then.
TEST_F(WorldLabelLayoutTest, EachFrameSeesTheCameraAndTheScreenAsTheyAreThen) {
    GameObject& sign = scene.CreateObject("Sign");
    sign.GetTransform().SetPosition({1.0f, -1.0f, 0.0f});  // clear of the edges and the HUD
    auto& label = *sign.AddComponent<Platform::Text3D>();
    label.SetText("2/4");
    label.SetFontSize(0.4f);
    GameObject& popup = scene.CreateObject("Popup");
    popup.GetTransform().SetPosition({0.0f, -2.5f, 0.0f});
    auto& canvas = *popup.AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    GameObject& buy = scene.CreateObject("Buy", &popup);
    buy.AddComponent<Platform::UIRect>()->SetSize({1.0f, 0.5f});
    buy.AddComponent<Platform::Button>();
    const Platform::UIRect& rect = *buy.GetComponent<Platform::UIRect>();
    // Places the label once, so the first row has an earlier centre to compare with.
    engine.Step(kFrame);

    // A frame a row, each row changing one thing from the row before.
    struct Case {
        const char* what;
        glm::vec3 eye;
        glm::vec3 look;
        int width, height;
        float fieldOfView;
    };
    const Case cases[] = {
        {"the camera moves", {0.5f, 0.3f, -9.0f}, {0.0f, 0.0f, 1.0f}, 540, 960, 60.0f},
        {"the camera turns", {0.5f, 0.3f, -9.0f}, {0.05f, 0.02f, 1.0f}, 540, 960, 60.0f},
        {"the screen is resized", {0.5f, 0.3f, -9.0f}, {0.05f, 0.02f, 1.0f}, 720, 1280, 60.0f},
        {"the field of view", {0.5f, 0.3f, -9.0f}, {0.05f, 0.02f, 1.0f}, 720, 1280, 45.0f},
    };
    for (const Case& c : cases) {
        // Kept to show that the row's change really moves the label by more than a pixel;
        // otherwise a layout still using the last frame's view could pass.
        const glm::vec2 before = label.ScreenCentre();
        eye.GetTransform().SetPosition(c.eye);
        eye.GetTransform().SetRotation(Platform::LookRotation(c.look));
        engine.GetScreen().SetSize(c.width, c.height);
        camera.SetFieldOfView(c.fieldOfView);
        // A single step has to be enough: the changes above must reach the layout in the same
        // frame.
        engine.Step(kFrame);
        // The z of the projected point is its depth before the camera, which the text height is
        // divided by. In the first row it is 9, so at 60 degrees the text is 0.4 * 831 / 9, about
        // 37 pixels high.
        const glm::vec3 at = camera.WorldToScreenPoint(sign.GetTransform().Position());
        const float focal = engine.GetScreen().Size().y / (2.0f * std::tan(glm::radians(camera.FieldOfView()) * 0.5f));
        ASSERT_TRUE(label.IsPlacedOnScreen()) << c.what;
        EXPECT_GT(glm::distance(label.ScreenCentre(), before), 1.0f) << c.what;
        EXPECT_NEAR(glm::distance(label.ScreenCentre(), glm::vec2(at)), 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(label.ScreenPixels(), 0.4f * focal / at.z, 1e-3f) << c.what;
        ASSERT_TRUE(canvas.IsPlacedOnScreen()) << c.what;
        // The popup is clear of the edges and the HUD, so it needs no shift and must be drawn
        // exactly where this frame's camera projects it.
        EXPECT_NEAR(glm::distance(rect.ScreenRect().min, rect.ProjectedRect().min), 0.0f, 1e-3f) << c.what;
    }

    eye.GetTransform().SetRotation(Platform::LookRotation({0.0f, 0.0f, -1.0f}));  // turned away
    // The 3D text and the world space canvas both lose their place in the first frame after the
    // turn.
    engine.Step(kFrame);
    EXPECT_FALSE(label.IsPlacedOnScreen());
    EXPECT_FALSE(canvas.IsPlacedOnScreen());
}

}  // namespace
