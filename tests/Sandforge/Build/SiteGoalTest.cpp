// The end of a site: buying its last station marks it complete once (the figures freeze, the
// count of completed sites rises, SITE_COMPLETE goes out) and shows the win screen with the
// site's figures and a "Next site" button while a site follows; the next site's purchases are
// its own, whatever the first site's stations are called.

#include <gtest/gtest.h>

#include <string>

#include "Platform/UI/Text.h"
#include "Sandforge/Build/BuyBuild.h"
#include "Sandforge/Build/SiteGoal.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/SiteProgress.h"
#include "Sandforge/Core/Data/Timeline.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/LevelFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::MessageService;
using Sandforge::StateGame;

/// Two stations on sale, Kiln (30) and Oven (20), and a win screen; `saveKey` names the site.
std::string SiteLevel(const std::string& saveKey) {
    auto station = [](const std::string& name, int price) {
        return R"({"name": ")" + name + R"(", "active": false, "components": [{"type": "SwapTable", "_price": )" +
               std::to_string(price) + R"(}]},
        {"name": ")" +
               name + R"(Spot", "components": [{"type": "BuyBuild", "_table": "Zone1/)" + name + R"(#Table"}]})";
    };
    auto text = [](const char* name) {
        return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "Text"}]})";
    };
    return R"({"objects": [
      {"name": "GameManager", "components": [
        {"type": "GameManager", "_saveKey": ")" +
           saveKey + R"(", "_levels": [{"tables": [], "forOpen": ["Zone1"]}]},
        {"type": "SiteGoal"}]},
      {"name": "Zone1", "active": false, "children": [)" +
           station("Kiln", 30) + "," + station("Oven", 20) + R"(]},
      {"name": "HUD", "components": [{"type": "UIController", "_win": "HUD/Win#UIWin"}], "children": [
        {"name": "Win", "active": false, "components": [{"type": "UIWin", "_playTime_t": "HUD/Win/Time#Text",
          "_money_t": "HUD/Win/Money#Text", "_sold_t": "HUD/Win/Sold#Text", "_next_btn": "HUD/Win/Next#Button"}],
         "children": [)" +
           text("Time") + "," + text("Money") + "," + text("Sold") +
           R"(, {"name": "Next", "components": [{"type": "Button"}]}]}]}]})";
}

class SiteGoalTest : public LevelFixture {
protected:
    void Start(const std::string& saveKey = "") {
        Open(saveKey);
        Play();
    }
    /// Loads the level and runs a frame: the title screen, PLAY not yet pressed.
    void Open(const std::string& saveKey = "") {
        Load(SiteLevel(saveKey));
        completions_ = engine.Bus().Subscribe<MessageService>([this](const MessageService& message) {
            if (message.ID() == StateGame::SITE_COMPLETE) ++completions;
        });
        Frames(1);
    }
    void Play() { engine.Bus().Publish(MessageService(nullptr, StateGame::START_GAME)); }
    void Buy(const char* spot) {
        Get<Sandforge::BuyBuild>(std::string("Zone1/") + spot).Buy();
        Frames(1);
    }
    std::string TextOf(const char* path) { return Get<Platform::Text>(path).GetText(); }

    int completions = 0;

private:
    Platform::Subscription completions_;
};

TEST_F(SiteGoalTest, TheLastStationCompletesTheSiteOnceAndShowsItsFigures) {
    engine.Settings().SetInt("Money", 500);
    Start();
    EXPECT_EQ(Get<Sandforge::SiteGoal>("GameManager").Total(), 2);
    SharedData().AddMoney(120);
    SharedData().ProductSold(1.0);
    RunFor(75.0);
    Buy("KilnSpot");
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Object("HUD/Win").ActiveSelf());

    Buy("OvenSpot");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SharedData().Site().Complete());
    EXPECT_EQ(engine.Settings().GetInt(Sandforge::Data::kSitesCompletedKey), 1);
    EXPECT_EQ(engine.Settings().GetInt("SiteComplete"), 1);
    ASSERT_TRUE(Object("HUD/Win").ActiveSelf());
    EXPECT_EQ(TextOf("HUD/Win/Time"), "1:15");
    EXPECT_EQ(TextOf("HUD/Win/Money"), "120");
    EXPECT_EQ(TextOf("HUD/Win/Sold"), "1");
    // No site follows this one in the scene list.
    EXPECT_FALSE(Object("HUD/Win/Next").ActiveSelf());
    const auto& events = SharedData().Events().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, Sandforge::Timeline::Kind::SiteComplete);

    // Later earnings and another purchase message change nothing of the finished site.
    SharedData().AddMoney(50);
    engine.Bus().Publish(MessageService(nullptr, StateGame::BUY_BUILDING));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SharedData().Site().MoneyEarned(), 120);
}

TEST_F(SiteGoalTest, ASiteCompletedInAnEarlierRunShowsItsWinScreenAtPlayWithoutCompletingAgain) {
    engine.Settings().SetInt("Kiln", 1);
    engine.Settings().SetInt("Oven", 1);
    engine.Settings().SetInt("SiteComplete", 1);
    engine.Settings().SetInt(Sandforge::Data::kSitesCompletedKey, 1);
    Open();
    EXPECT_FALSE(Object("HUD/Win").ActiveSelf()) << "the title screen comes first";
    Play();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Object("HUD/Win").ActiveSelf());
    EXPECT_EQ(engine.Settings().GetInt(Sandforge::Data::kSitesCompletedKey), 1);
}

TEST_F(SiteGoalTest, TheWinScreenOffersTheNextSiteWhileOneFollows) {
    engine.Scenes().SetScenes({"first.json", "second.json"});
    engine.Settings().SetInt("Money", 500);
    Start();
    Buy("KilnSpot");
    Buy("OvenSpot");
    EXPECT_TRUE(Object("HUD/Win/Next").ActiveSelf());

    int asked = 0;
    const Platform::Subscription next = engine.Bus().Subscribe<MessageService>([&asked](const MessageService& message) {
        if (message.ID() == StateGame::NEXT_SITE) ++asked;
    });
    engine.GetInput().ClickButton("Next");
    Frames(1);
    EXPECT_EQ(asked, 1);
    // The level entry stores the next site as current before it loads it.
    EXPECT_EQ(engine.Settings().GetInt(Sandforge::GameManager::kSiteKey), 1);
    next.Dispose();
}

TEST_F(SiteGoalTest, AnotherSitesStationsOfTheSameNamesStayUnbought) {
    engine.Settings().SetInt("Money", 500);
    // The first site bought its Kiln and Oven, and its emerald factory is at level 2.
    engine.Settings().SetInt("Kiln", 1);
    engine.Settings().SetInt("Oven", 1);
    engine.Settings().SetInt("Level", 2);
    engine.Settings().SetInt("Emeraldlevel", 2);
    Start("Site2");
    EXPECT_EQ(Get<Sandforge::SiteGoal>("GameManager").Bought(), 0);
    EXPECT_EQ(SharedData().Level().level, 0);
    EXPECT_EQ(completions, 0);

    Buy("KilnSpot");
    EXPECT_EQ(engine.Settings().GetInt("Site2/Kiln"), 1);
    EXPECT_EQ(engine.Settings().GetInt("Site2#Level"), 1);
    EXPECT_EQ(engine.Settings().GetInt("Level"), 2);
    EXPECT_EQ(SharedData().Site().ValueKey("Emeraldlevel"), "Site2#Emeraldlevel");
    // A station named like one of the site's own values keeps a key of its own.
    EXPECT_NE(SharedData().Site().PurchaseKey("Level"), SharedData().Site().ValueKey("Level"));
}

}  // namespace
}  // namespace SandforgeTest
