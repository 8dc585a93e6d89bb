// The cash icon: on GET_MONEY it flies from the sender's screen point to the money
// counter in 0.4 s, pulses for 0.1 s and hides.

#include <gtest/gtest.h>

#include "Platform/Graphics/Camera.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/UI/UIProgress.h"

namespace SandforgeTest {
namespace {

// References are object paths, with the component's type after "#" where one is meant. The desk
// stands at z = 10, away from the camera, to give the flight a start point. The counter's position
// is the landing point the first test expects, and a `_scale` of 2 makes the pulse easy to tell
// from scale one.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera", "isMain": true}]},
  {"name": "Desk", "position": [1, 0, 10], "components": [{"type": "SwapTable"}]},
  {"name": "Progress", "components": [{"type": "UIProgress", "_moveCash": "Progress/Cash#MoveUIElement"}],
   "children": [
     {"name": "Counter", "position": [270, 900, 0]},
     {"name": "Cash", "active": false,
      "components": [{"type": "MoveUIElement", "_scale": [2, 2, 2], "_endPoint": "Progress/Counter"}]}]}
]})";

class MoveUIElementTest : public LevelFixture {
protected:
    // The screen gets the shared data before the first frame runs, so each test begins with it
    // initialized and the icon still hidden.
    MoveUIElementTest() {
        Load(kLevel);
        Get<Sandforge::UIProgress>("Progress").Initialize(&SharedData());
        Frames(1);
    }
    Platform::Transform& Icon() { return Object("Progress/Cash").GetTransform(); }
};

TEST_F(MoveUIElementTest, GetMoneyFliesTheIconFromTheSenderToTheCounter) {
    Platform::Component& desk = Get<Sandforge::Table>("Desk");
    const glm::vec3 start = Get<Platform::Camera>("Camera").WorldToScreenPoint(desk.transform().Position());
    engine.Bus().Publish(Sandforge::MessageService(&desk, Sandforge::StateGame::GET_MONEY));
    // No frame has run since the message, so the icon must be switched on while the message is
    // being delivered.
    EXPECT_TRUE(Object("Progress/Cash").ActiveSelf());

    Frames(1);
    EXPECT_NEAR(Icon().Position().x, start.x, 1e-3);
    EXPECT_NEAR(Icon().Position().y, start.y, 1e-3);
    EXPECT_EQ(Icon().LocalScale(), glm::vec3(1.0f));

    RunFor(0.2);
    EXPECT_GT(Icon().Position().y, start.y);
    EXPECT_LT(Icon().Position().y, 900.0f);
    // About 0.42 s into the flight: past the 0.4 s landing, inside the 0.1 s pulse. The 0.12 s
    // that follow bring it to about 0.54 s, after the pulse's end at 0.5 s.
    RunFor(0.22);
    EXPECT_EQ(Icon().Position(), glm::vec3(270.0f, 900.0f, 0.0f));
    EXPECT_GT(Icon().LocalScale().x, 1.0f) << "pulsing";
    RunFor(0.12);
    EXPECT_FALSE(Object("Progress/Cash").ActiveSelf());
}

// Flies the icon twice, since only a second flight finds it left at the counter and enlarged. Both
// must be reset when the message arrives, or the old place and size would show until the next
// step.
TEST_F(MoveUIElementTest, TheIconShowsAtTheStartAtScaleOneBeforeItsFlightTakesAStep) {
    Platform::Component& desk = Get<Sandforge::Table>("Desk");
    const glm::vec3 start = Get<Platform::Camera>("Camera").WorldToScreenPoint(desk.transform().Position());
    engine.Bus().Publish(Sandforge::MessageService(&desk, Sandforge::StateGame::GET_MONEY));
    RunFor(0.6);
    ASSERT_FALSE(Object("Progress/Cash").ActiveSelf());
    // A precondition: had the first flight left scale one behind, the scale check at the end would
    // pass without any reset.
    ASSERT_GT(Icon().LocalScale().x, 1.0f) << "the pulse left its size";

    // A flight started after this frame's routines have run takes its first step on the
    // next frame; the icon is on show before that.
    engine.Bus().Publish(Sandforge::MessageService(&desk, Sandforge::StateGame::GET_MONEY));
    ASSERT_TRUE(Object("Progress/Cash").ActiveSelf());
    EXPECT_NEAR(Icon().Position().x, start.x, 1e-3);
    EXPECT_NEAR(Icon().Position().y, start.y, 1e-3);
    EXPECT_EQ(Icon().LocalScale(), glm::vec3(1.0f));
}

// Each message fails one condition: the first has the right state but no sender to fly from, the
// second has a sender but another state. The two frames give a wrongly started flight time to
// show.
TEST_F(MoveUIElementTest, OtherMessagesLeaveTheIconHidden) {
    engine.Bus().Publish(Sandforge::MessageService(nullptr, Sandforge::StateGame::GET_MONEY));
    engine.Bus().Publish(Sandforge::MessageService(&Get<Sandforge::Table>("Desk"), Sandforge::StateGame::BUY_BUILDING));
    Frames(2);
    EXPECT_FALSE(Object("Progress/Cash").ActiveSelf());
}

}  // namespace
}  // namespace SandforgeTest
