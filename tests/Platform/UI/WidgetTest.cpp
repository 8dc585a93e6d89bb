/*
 * Checks how canvas widgets are laid out, hit and scaled, on a default screen of 540 x 960 pixels.
 * Clicks are requested by name or made from pointer events, picked up by the next engine step and
 * counted by a handler that the fixture's tests share. Layout is compared with positions worked
 * out by hand from anchors, parents, cameras and the screen size. Some results, such as a widget's
 * rectangle, are read without a step after a change, so those checks also require them to be
 * current on demand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Joystick.h"
#include "Platform/UI/UIRect.h"

namespace {

using Platform::Button;
using Platform::Canvas;
using Platform::GameObject;
using Platform::UIRect;

constexpr double kFrame = 1.0 / 60.0;

// Each test gets its own engine with one HUD canvas and a click counter at zero. The members are
// initialised in order, so the engine must stay above the references taken from it, and the canvas
// object above its canvas.
class WidgetTest : public ::testing::Test {
protected:
    /// A widget under `parent`, laid out by its anchor once its fields are set (as the
    /// scene loader sets them before the object wakes).
    UIRect& AddRect(GameObject& widget, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        // The anchor is a fraction of the parent's rectangle, and the anchored position is the
        // offset of the widget's centre from that point. Anchor (0.5, 0) with offset (0, 100) on a
        // canvas 540 wide gives 0.5 * 540 + 0 = 270 and 0 + 100 = 100.
        auto& rect = *widget.AddComponent<UIRect>();
        rect.SetSize(size);
        rect.SetAnchor(anchor);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    /// A button of 200 x 80 pixels centred at (270, 100) on the 540 x 960 screen.
    Button& MakeButton(const char* name) {
        GameObject& object = scene.CreateObject(name, &canvasObject);
        AddRect(object, {0.5f, 0.0f}, {0.0f, 100.0f}, {200.0f, 80.0f});
        auto& button = *object.AddComponent<Button>();
        // Every button made here raises the same counter, so a click that reached the wrong button
        // would show up as well. The subscription is handed to the button's Lifetime(); the
        // fixture keeps no handle to it.
        button.Lifetime().Add(button.OnClick([this] { ++clicks; }));
        return button;
    }

    // Press, move and release each get a frame of their own, so the button sees them as separate
    // states even when `down` and `up` are the same point.
    void Tap(glm::vec2 down, glm::vec2 up) {
        input.PointerDown(down);
        engine.Step(kFrame);
        input.PointerMove(up);
        engine.Step(kFrame);
        input.PointerUp();
        engine.Step(kFrame);
    }

    Platform::Engine engine;
    Platform::Scene& scene = engine.ActiveScene();
    Platform::Input& input = engine.GetInput();
    GameObject& canvasObject = scene.CreateObject("Hud");
    Canvas& canvas = *canvasObject.AddComponent<Canvas>();
    int clicks = 0;
};

TEST_F(WidgetTest, ButtonClickedByItsName) {
    Button& start = MakeButton("StartButton");
    MakeButton("OtherButton");
    engine.Step(kFrame);

    // The request takes effect in the step that follows. The second step makes no new request and
    // must not count again.
    input.ClickButton("StartButton");
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1);
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1) << "a click lasts one frame";

    // A name that matches no button is ignored.
    input.ClickButton("Nothing");
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1);

    // A person cannot press a hidden or switched-off button.
    start.SetInteractable(false);
    // Three ways to block the button are tried one at a time, each undone before the next. A
    // refused request must not wait for the button to come back either: the count is still 1 after
    // all three.
    input.ClickButton("StartButton");
    engine.Step(kFrame);
    start.SetInteractable(true);
    canvas.SetEnabled(false);
    input.ClickButton("StartButton");
    engine.Step(kFrame);
    canvas.SetEnabled(true);
    start.gameObject().SetActive(false);
    input.ClickButton("StartButton");
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1);

    // With every block lifted the same button works again, so the refusals left nothing behind.
    start.gameObject().SetActive(true);
    input.ClickButton("StartButton");
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ButtonClickedByPointerDownAndUpInsideIt) {
    Button& button = MakeButton("Buy");
    engine.Step(kFrame);
    const Platform::Rect rect = button.gameObject().GetComponent<UIRect>()->ScreenRect();
    // Half the size on each side of the centre: 270 - 100 and 270 + 100 across, 100 - 40 and 100 +
    // 40 up.
    EXPECT_FLOAT_EQ(rect.min.x, 170.0f);
    EXPECT_FLOAT_EQ(rect.min.y, 60.0f);
    EXPECT_FLOAT_EQ(rect.max.x, 370.0f);
    EXPECT_FLOAT_EQ(rect.max.y, 140.0f);

    struct Case {
        glm::vec2 down, up;
        int clicks;
    };
    // Press and release must both fall inside the rectangle. It includes its lower edges but not
    // its upper ones, so x = 369 hits and x = 370 misses.
    const Case cases[] = {
        {{270, 100}, {270, 100}, 1},  // a tap in the middle
        {{171, 61}, {369, 139}, 1},   // down and up at opposite corners
        {{270, 100}, {270, 300}, 0},  // dragged off before release
        {{270, 300}, {270, 100}, 0},  // pressed elsewhere, released on it
        {{370, 100}, {370, 100}, 0},  // the right edge is outside
    };
    for (const Case& c : cases) {
        // Reset for each row, so a row's count stands by itself.
        clicks = 0;
        Tap(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
    }

    clicks = 0;
    input.PointerDown({270, 100});
    input.PointerUp();
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1) << "down and up within one frame";
}

TEST_F(WidgetTest, LayoutFollowsAnchorsParentsAndScreenSize) {
    GameObject& counter = scene.CreateObject("MoneyCounter", &canvasObject);
    UIRect& panel = AddRect(counter, {1.0f, 1.0f}, {-60.0f, -40.0f}, {100.0f, 50.0f});
    GameObject& label = scene.CreateObject("Label", &counter);
    // The parent here is the panel, not the screen: its left edge is 480 - 50 = 430, and the
    // offset of 10 puts the label's centre at 440.
    AddRect(label, {0.0f, 0.5f}, {10.0f, 0.0f}, {20.0f, 20.0f});

    // The top right corner plus the offset: 540 - 60 = 480 and 960 - 40 = 920. No step has run
    // yet, so setting the fields alone must place the widget.
    EXPECT_EQ(counter.GetTransform().Position(), glm::vec3(480.0f, 920.0f, 0.0f));
    // The label sits 10 px right of the panel's left edge, halfway up it.
    EXPECT_EQ(label.GetTransform().Position(), glm::vec3(440.0f, 920.0f, 0.0f));

    // Without a reference resolution the offsets stay in plain pixels: the counter goes to 1080 -
    // 60 = 1020, and the label to 1020 - 50 + 10 = 980.
    engine.GetScreen().SetSize(1080, 1920);
    engine.Step(kFrame);
    EXPECT_EQ(counter.GetTransform().Position(), glm::vec3(1020.0f, 1880.0f, 0.0f));
    EXPECT_EQ(label.GetTransform().Position(), glm::vec3(980.0f, 1880.0f, 0.0f));

    // Game code may move a widget between layouts (the flying cash icon does).
    counter.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
    // The screen size is unchanged, so this frame must not pull the widget back to its anchor.
    engine.Step(kFrame);
    EXPECT_EQ(counter.GetTransform().Position(), glm::vec3(5.0f, 5.0f, 0.0f));
    // The rectangle follows the moved transform: 5 - 50 = -45.
    EXPECT_FLOAT_EQ(panel.ScreenRect().min.x, -45.0f);
}

TEST_F(WidgetTest, WorldSpaceButtonIsHitThroughTheCanvasCamera) {
    GameObject& eye = scene.CreateObject("Eye");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = *eye.AddComponent<Platform::Camera>();

    GameObject& popup = scene.CreateObject("Popup");
    auto& popupCanvas = *popup.AddComponent<Canvas>();
    popupCanvas.SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    popupCanvas.SetWorldCamera(&camera);
    GameObject& buy = scene.CreateObject("Buy", &popup);
    AddRect(buy, {0.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 2.0f});
    // Set after the layout fields, so it replaces the anchored place. The popup is at the origin,
    // which puts the button's centre at x = 1.5 in the world and its sides at 0.5 and 2.5.
    buy.GetTransform().SetLocalPosition({1.5f, 0.0f, 0.0f});
    auto& button = *buy.AddComponent<Button>();
    button.Lifetime().Add(button.OnClick([this] { ++clicks; }));
    engine.Step(kFrame);

    const Platform::Rect rect = buy.GetComponent<UIRect>()->ScreenRect();
    const glm::vec3 centre = camera.WorldToScreenPoint({1.5f, 0.0f, 0.0f});
    EXPECT_NEAR(rect.Center().x, centre.x, 0.01f);
    EXPECT_NEAR(rect.Center().y, centre.y, 0.01f);
    // Guards against an empty rectangle, which could have the right centre and still not be
    // pressable.
    EXPECT_GT(rect.Size().x, 1.0f);

    Tap(glm::vec2(centre), glm::vec2(centre));
    EXPECT_EQ(clicks, 1);
    // The camera looks straight along z from x = 0, so the screen centre shows x = 0, short of the
    // button's left side at 0.5.
    Tap({270.0f, 480.0f}, {270.0f, 480.0f});  // the screen centre is left of the popup
    EXPECT_EQ(clicks, 1);

    // Turned away from the camera the popup cannot be pressed.
    eye.GetTransform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    // Half a turn puts the popup behind the camera. An empty rectangle contains no point, so no
    // press can land in it.
    EXPECT_EQ(buy.GetComponent<UIRect>()->ScreenRect().Size(), glm::vec2(0.0f));
}

TEST_F(WidgetTest, ATurnedWidgetKeepsItsCornersOnTheScreen) {
    GameObject& arrow = scene.CreateObject("Arrow", &canvasObject);
    UIRect& rect = AddRect(arrow, {0.0f, 0.0f}, {100.0f, 200.0f}, {40.0f, 20.0f});
    arrow.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    std::array<glm::vec2, 4> corners;
    // A quarter turn maps an offset (x, y) from the centre to (-y, x). The bottom left one, (-20,
    // -10), becomes (10, -20), which from the centre (100, 200) is (110, 180). The order stays
    // that of the unturned widget. The corners are read only if the call succeeds.
    ASSERT_TRUE(rect.ScreenCorners(corners));
    // Local bottom-left, bottom-right, top-right, top-left, turned a quarter to the left.
    const glm::vec2 expected[] = {{110, 180}, {110, 220}, {90, 220}, {90, 180}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4f) << i;
    }
    // The upright box round the turned corners swaps the sides: 40 x 20 becomes 20 x 40.
    const Platform::Rect bounds = rect.ScreenRect();
    EXPECT_NEAR(bounds.Size().x, 20.0f, 1e-4f) << "the bounds of the turned corners";
    EXPECT_NEAR(bounds.Size().y, 40.0f, 1e-4f);
}

TEST_F(WidgetTest, ImageFillIsClamped) {
    auto& image = *scene.CreateObject("Bar", &canvasObject).AddComponent<Platform::Image>();
    // Each pair is the amount set and the amount read back.
    const float cases[][2] = {{0.3f, 0.3f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        image.SetFillAmount(c[0]);
        EXPECT_FLOAT_EQ(image.FillAmount(), c[1]) << c[0];
    }
}

}  // namespace

TEST_F(WidgetTest, AReferenceResolutionScalesTheCanvasAndTheJoystickWithTheScreen) {
    // With a match of 0.5 the width and height ratios are combined as a geometric mean. For 960 x
    // 540 they are 1.778 and 0.5625, whose product is 1, so the factor is 1; a plain average would
    // give 1.17.
    canvas.SetReferenceResolution({540.0f, 960.0f}, 0.5f);
    GameObject& counter = scene.CreateObject("Counter", &canvasObject);
    UIRect& rect = AddRect(counter, {0.0f, 1.0f}, {100.0f, -50.0f}, {200.0f, 60.0f});
    GameObject& stick = scene.CreateObject("Stick");
    auto& joystick = *stick.AddComponent<Platform::Joystick>();
    joystick.SetRange(90.0f);
    joystick.SetDeadZone(10.0f);
    // The joystick is not under the canvas, so it needs a reference of its own. Its getters return
    // the scaled values: a range of 90 reads as 180 at a factor of 2.
    joystick.SetReferenceResolution({540.0f, 960.0f});
    struct Case {
        int width, height;
        float factor;
    };
    // The same phone at twice the pixels, a landscape window (width and height balance
    // out at a match of 0.5), and a small one.
    for (const Case c : {Case{1080, 1920, 2.0f}, Case{960, 540, 1.0f}, Case{270, 480, 0.5f}, Case{540, 960, 1.0f}}) {
        engine.GetScreen().SetSize(c.width, c.height);
        engine.Step(kFrame);  // a new screen size lays the canvas out again
        const Platform::Rect area = rect.ScreenRect();
        // The anchor is the top left corner and the offsets scale: at 1080 x 1920 the centre is at
        // (200, 1920 - 100). The last row returns to the first size, so factors must not build up
        // from one resize to the next.
        const glm::vec2 expectedCentre(100.0f * c.factor, static_cast<float>(c.height) - 50.0f * c.factor);
        EXPECT_NEAR(area.Center().x, expectedCentre.x, 1e-3f) << c.width;
        EXPECT_NEAR(area.Center().y, expectedCentre.y, 1e-3f) << c.width;
        EXPECT_NEAR(area.Size().x, 200.0f * c.factor, 1e-3f) << c.width;
        EXPECT_NEAR(counter.GetTransform().LossyScale().y, c.factor, 1e-5f) << "fonts grow with the canvas";
        EXPECT_NEAR(joystick.Range(), 90.0f * c.factor, 1e-3f) << c.width;
        EXPECT_NEAR(joystick.DeadZone(), 10.0f * c.factor, 1e-3f) << c.width;
    }
    // A reference of zero turns scaling off: at this size the widget is 200 wide, where the first
    // row had 400.
    canvas.SetReferenceResolution({0.0f, 0.0f}, 0.5f);
    engine.GetScreen().SetSize(1080, 1920);
    engine.Step(kFrame);
    EXPECT_NEAR(rect.ScreenRect().Size().x, 200.0f, 1e-3f) << "without a reference the canvas is in screen pixels";
}
