// The HUD set-up and the start button: the main screen is shown, the progress screen is
// bound while hidden and shown on START_GAME, and the button starts the game once.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Platform/Animation/Animator.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/UI/UIMain.h"
#include "Sandforge/UI/UIWin.h"

namespace SandforgeTest {
namespace {

using Sandforge::MessageService;
using Sandforge::StateGame;

// Both screens are inactive in the level, so a visible main screen can only come from the set-up.
// The Hide trigger moves the animator from Shown to Hidden, whose 0.1 s clip calls HideCanvas at
// its end.
constexpr const char* kHud = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "HUD", "components": [{"type": "UIController", "_main": "HUD/Main#UIMain",
                                  "_progress": "HUD/Progress#UIProgress"}],
   "children": [
    {"name": "Main", "active": false, "components": [
      {"type": "Canvas"},
      {"type": "UIMain", "_start_btn": "HUD/Main/StartButton#Button", "_animator": "HUD/Main#Animator"},
      {"type": "Animator", "clips": [{"name": "Hide", "duration": 0.1, "events": [{"time": 0.1, "function": "HideCanvas"}]}],
       "states": [{"name": "Shown"}, {"name": "Hidden", "clip": "Hide"}],
       "transitions": [{"from": "Shown", "to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "Trigger"}]}]}],
     "children": [{"name": "StartButton", "components": [{"type": "Button"}]}]},
    {"name": "Progress", "active": false, "components": [
      {"type": "UIProgress", "_view": "HUD/Progress#UIProgressView"},
      {"type": "UIProgressView", "_money_t": "HUD/Progress/Money#Text", "_backpack_t": "HUD/Progress/Backpack#Text",
       "_backpack_i": "HUD/Progress/Backpack#Image", "_forTime": 0.1}],
     "children": [{"name": "Money", "components": [{"type": "Text"}]},
                  {"name": "Backpack", "components": [{"type": "Text"}, {"type": "Image", "fillAmount": 0}]}]}
  ]}
]})";

// Loads the HUD and counts each START_GAME on the bus, so the tests can tell one start from
// several.
class UIMainTest : public LevelFixture {
protected:
    UIMainTest() {
        Load(kHud);
        // Subscribed before the first frame runs, so a start published by the set-up in that frame
        // would be counted too.
        starts_ = engine.Bus().Subscribe<MessageService>([this](const MessageService& message) {
            if (message.ID() == StateGame::START_GAME) ++startGames;
        });
        Frames(1);
    }
    // The handler captures this and writes to startGames, so it has to be off the bus before the
    // fixture's members are gone.
    ~UIMainTest() override { starts_.Dispose(); }

    // Runs a frame after the click, so that its effects can be checked as soon as this returns.
    void Click() {
        engine.GetInput().ClickButton("StartButton");
        Frames(1);
    }
    bool Active(const char* path) { return Object(path).ActiveSelf(); }

    int startGames = 0;

private:
    Platform::Subscription starts_;
};

TEST_F(UIMainTest, TheHudShowsTheMainScreenAndKeepsTheProgressScreenHidden) {
    EXPECT_TRUE(Active("HUD/Main"));
    EXPECT_FALSE(Active("HUD/Progress"));
    // Gives an unwanted automatic start 30 more frames to show itself.
    Frames(30);
    EXPECT_EQ(startGames, 0) << "nothing starts before the button is pressed";
}

TEST_F(UIMainTest, TheStartButtonPublishesStartGameOnce) {
    Click();
    EXPECT_EQ(startGames, 1);
    EXPECT_TRUE(Active("HUD/Progress")) << "shown inside the publish";

    // Four further attempts follow the first start: a click in a later frame, two clicks within
    // one frame and a direct call of StartGame. The count must stay at 1 through all of them.
    Click();
    engine.GetInput().ClickButton("StartButton");
    engine.GetInput().ClickButton("StartButton");
    Frames(1);
    Get<Sandforge::UIMain>("HUD/Main").StartGame();
    EXPECT_EQ(startGames, 1);
}

TEST_F(UIMainTest, TheHideAnimationTakesTheMainScreenOffTheScreenButLeavesItActive) {
    Click();
    // One more frame for the animator to take the transition to Hidden.
    Frames(1);
    EXPECT_EQ(Get<Platform::Animator>("HUD/Main").CurrentStateName(), "Hidden");
    // Longer than the 0.1 s clip, so its closing event has fired. That event switches off the
    // Canvas component, not the object, which is why Main is still active.
    RunFor(0.2);
    EXPECT_FALSE(Get<Platform::Canvas>("HUD/Main").Enabled());
    EXPECT_TRUE(Active("HUD/Main"));
}

TEST_F(UIMainTest, TheProgressScreenIsBoundWhileHidden) {
    Frames(1);
    // The level gives these texts no content, so "70" and "0/3" come from the bound data even
    // though the screen is inactive.
    EXPECT_EQ(Get<Platform::Text>("HUD/Progress/Money").GetText(), "70");
    EXPECT_EQ(Get<Platform::Text>("HUD/Progress/Backpack").GetText(), "0/3");

    // The test changes only the data and calls no refresh; the new amount has to reach the text
    // within one frame.
    SharedData().Level().money = 1250;
    Frames(1);
    EXPECT_EQ(Get<Platform::Text>("HUD/Progress/Money").GetText(), "1250");
}

// UIMain rejects shared data with a logic_error, while UIWin accepts the call without data, even
// as a plain object on the stack.
TEST_F(UIMainTest, ScreensWithoutADataSlotRefuseIt) {
    EXPECT_THROW(Get<Sandforge::UIMain>("HUD/Main").Initialize(&SharedData()), std::logic_error);
    Sandforge::UIWin win;
    EXPECT_NO_THROW(win.Initialize());
}

}  // namespace
}  // namespace SandforgeTest
