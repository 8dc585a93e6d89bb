// The display helpers: the anchor's projection, the camera-facing turn, the marketing
// hand's motion and tilt, and the switches for animation events.

#include <gtest/gtest.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Input/Input.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Presentation/Anchor.h"
#include "Sandforge/Presentation/DisableMe.h"

namespace SandforgeTest {
namespace {

// Loads one level with the display components in it, changes the camera, the pointer or an object,
// runs frames and reads the transforms or switches that result. The constructor already runs one
// frame, so tests begin with positions and turns that have been updated once. Many expected
// numbers come from this text, such as the pile at (1, 0, 3) and the hand's scale of 2, so edit
// both together.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Camera", "position": [2, 8, -6], "rotation": [40, 10, 0], "components": [{"type": "Camera", "isMain": true}]},
  {"name": "Pile", "position": [1, 0, 3]},
  {"name": "Label", "components": [{"type": "Anchor", "_anchorPoint": "Pile"}]},
  {"name": "Shifted", "components": [{"type": "Anchor", "_anchorPoint": "Pile", "_anchorDistanceY": 2, "_anchorDistanceX": -1.5}]},
  {"name": "Sign", "rotation": [0, 90, 0], "components": [{"type": "ToCameraRotator"}]},
  {"name": "Cart", "position": [3, 0, 0], "children": [{"name": "Tag", "components": [{"type": "ToCameraRotator"}]}]},
  {"name": "Hand", "scale": [2, 2, 2], "components": [{"type": "MarketingHand"}]},
  {"name": "Switch", "components": [{"type": "DisableMe"}]},
  {"name": "Animated", "components": [{"type": "DisableMe"}, {"type": "Animator"}]}
]})";

class PresentationTest : public LevelFixture {
protected:
    PresentationTest() {
        Load(kLevel);
        // Exactly one frame: the test of the hand's rest point expects a single easing step.
        Frames(1);
    }
    Platform::Camera& Camera() { return Get<Platform::Camera>("Camera"); }
    Platform::Input& Input() { return engine.GetInput(); }
    Platform::Transform& Hand() { return Object("Hand").GetTransform(); }
    float HandTilt() { return glm::degrees(glm::eulerAngles(Hand().LocalRotation()).z); }
};

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(PresentationTest, AnAnchoredElementStandsOnTheScreenPointAboveItsObject) {
    // Without a configured offset the anchor stands 1 above its object: (1, 0, 3) becomes (1, 1,
    // 3) before projection.
    ExpectNear(Object("Label").GetTransform().Position(), Camera().WorldToScreenPoint({1, 1, 3}), 1e-3f);
    // The Y distance of 2 replaces the default 1. The X distance is added along world z, so 3 -
    // 1.5 gives 1.5 while x stays 1.
    ExpectNear(Object("Shifted").GetTransform().Position(), Camera().WorldToScreenPoint({1, 2, 1.5f}), 1e-3f);
    EXPECT_GT(Object("Label").GetTransform().Position().z, 0.0f) << "z is the depth";

    Object("Pile").GetTransform().SetPosition({-2, 0, 5});
    Frames(1);
    ExpectNear(Object("Label").GetTransform().Position(), Camera().WorldToScreenPoint({-2, 1, 5}), 1e-3f);

    // A disabled anchor stops following and starts again when enabled.
    Get<Sandforge::Anchor>("Label").SetEnabled(false);
    Object("Pile").GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    ExpectNear(Object("Label").GetTransform().Position(), Camera().WorldToScreenPoint({-2, 1, 5}), 1e-3f);
    // Enabling alone is not expected to move the label; the check comes after the next frame.
    Get<Sandforge::Anchor>("Label").SetEnabled(true);
    Frames(1);
    ExpectNear(Object("Label").GetTransform().Position(), Camera().WorldToScreenPoint({0, 1, 0}), 1e-3f);
}

TEST_F(PresentationTest, ACameraFacingObjectLooksTheCamerasWay) {
    // The sign takes on the camera's own direction rather than aiming at its position, and the 90
    // degree turn from the level is overwritten.
    ExpectNear(Object("Sign").GetTransform().Forward(), Camera().transform().Forward(), 1e-5f);
    Camera().transform().SetRotation(Platform::LookRotation({1, -1, 0}));
    Frames(1);
    const glm::vec3 look = glm::normalize(glm::vec3(1, -1, 0));
    ExpectNear(Object("Sign").GetTransform().Forward(), look, 1e-5f);

    // With the camera still, a label turns again when what carries it turns, or when its own
    // turn is set from elsewhere.
    Platform::Transform& tag = Object("Cart/Tag").GetTransform();
    ExpectNear(tag.Forward(), look, 1e-5f);
    // The tag is a child of the cart, so its local rotation must change to keep the same direction
    // in the world.
    Object("Cart").GetTransform().SetRotation(Platform::LookRotation({0, 0, -1}));
    Frames(1);
    ExpectNear(tag.Forward(), look, 1e-5f);
    tag.SetLocalRotation(glm::quat(1, 0, 0, 0));
    Frames(1);
    ExpectNear(tag.Forward(), look, 1e-5f);

    // A label switched off is left as it was, and faces the camera again as it comes back.
    Platform::GameObject& sign = Object("Sign");
    sign.SetActive(false);
    Camera().transform().SetRotation(Platform::LookRotation({-1, -1, 1}));
    Frames(1);
    ExpectNear(sign.GetTransform().Forward(), look, 1e-5f);
    sign.SetActive(true);
    // No frame runs between switching on and this check, so the turn has to happen during
    // activation; otherwise the old direction would show for a frame.
    ExpectNear(sign.GetTransform().Forward(), glm::normalize(glm::vec3(-1, -1, 1)), 1e-5f);
}

TEST_F(PresentationTest, TheHandLeansWithThePointersPlaceOnTheScreen) {
    const glm::vec2 screen = engine.GetScreen().Size();
    struct Case {
        const char* where;
        glm::vec2 pointer;
        float degrees;
    };
    // The four angles fit 35 - 25 * (x + y), with x and y as fractions of the screen: the centre
    // gives 35 - 25 = 10, and so does the top-left corner with 0 + 1.
    for (const Case c : {Case{"bottom-left", {0, 0}, 35}, Case{"top-right", screen, -15},
                         Case{"centre", screen * 0.5f, 10}, Case{"top-left", {0, screen.y}, 10}}) {
        SCOPED_TRACE(c.where);
        Input().PointerMove(c.pointer);
        // Long enough for the easing to settle. At a sixth of the remaining way per frame,
        // practically nothing is left after 120 frames.
        RunFor(2.0);
        EXPECT_NEAR(HandTilt(), c.degrees, 0.05f);
        ExpectNear(Hand().Position(), glm::vec3(c.pointer, 0.0f), 1.0f);
    }
}

TEST_F(PresentationTest, TheHandRestsBeyondTheLowerRightCornerAndEasesTowardsThePointer) {
    // Placed on the rest point when it starts, then easing at 10 per second.
    const glm::vec3 rest(engine.GetScreen().Size().x + 200.0f, -100.0f, 0.0f);
    // The pointer has not moved from (0, 0), and one frame covers 10/60 of the way there: y goes
    // from -100 to about -83.3. Running another frame beforehand would break this.
    const glm::vec3 first = rest + (glm::vec3(0.0f) - rest) * (10.0f / 60.0f);
    ExpectNear(Hand().Position(), first, 0.05f);
}

TEST_F(PresentationTest, TheHandGrowsAfterAReleaseAndShrinksBackWhilePressed) {
    Input().PointerMove({200, 300});
    RunFor(1.0);
    // The level gives the hand a scale of 2, so 1.1 times that is 2.2; the factor applies to the
    // starting scale, not to 1.
    EXPECT_NEAR(Hand().LocalScale().x, 2.2f, 1e-3f) << "1.1 times its size before the first press";
    Input().PointerDown({200, 300});
    Frames(1);
    RunFor(1.0);
    EXPECT_NEAR(Hand().LocalScale().x, 2.0f, 1e-3f) << "its normal size while held";
    Input().PointerUp();
    RunFor(1.0);
    EXPECT_NEAR(Hand().LocalScale().x, 2.2f, 1e-3f);
}

TEST_F(PresentationTest, TheAnimationSwitchesTurnOffTheObjectAndItsAnimator) {
    Get<Sandforge::DisableMe>("Switch").SetDisableAnimatorAndGameObject();
    EXPECT_FALSE(Object("Switch").ActiveSelf()) << "no animator, and still switched off";

    Get<Sandforge::DisableMe>("Animated").SetDisableAnimator();
    // Checked before the object is switched off, to show that this call affects the animator
    // alone.
    EXPECT_FALSE(Get<Platform::Animator>("Animated").Enabled());
    EXPECT_TRUE(Object("Animated").ActiveSelf());
    Get<Sandforge::DisableMe>("Animated").SetDisabaleGameObject();
    EXPECT_FALSE(Object("Animated").ActiveSelf());
}

}  // namespace
}  // namespace SandforgeTest
