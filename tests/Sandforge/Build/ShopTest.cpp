// Buying at purchase and upgrade spots: paying at and below the price, the popups and
// their labels, what a purchase changes and stores (in one transaction), and a station
// bought in an earlier run.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavMeshSurface.h"
#include "Platform/Storage/MemorySettingsStore.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Build/BuildUpgrade.h"
#include "Sandforge/Build/BuyBuild.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/PurchaseLog.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace SandforgeTest {
namespace {

// The player with the player's trading rule, a body that purchase spots see, and stacks.
constexpr std::string_view kShopPlayer = R"({"objects": [{
  "name": "Player",
  "components": [{"type": "PlayerDeliver", "_deliverType": "Player",
                  "_handStack": "Hands#Stackable", "_backpackStack": "Backpack#Stackable"},
                 {"type": "BoxCollider", "isTrigger": true, "size": [0.5, 2, 0.5]}],
  "children": [{"name": "Hands", "components": [{"type": "VerticalStackPlace"}]},
               {"name": "Backpack", "components": [{"type": "VerticalStackPlace"}]}]
}]})";

// A popup: an animator that opens it and closes it on "Close" (then switches it off), a
// buy button and labels named by `labels`.
std::string Popup(const std::string& labels) {
    // The Close clip's event sits at 0.2 s, the clip's full length, so the object stays active
    // while it closes and is switched off at the end. `labels` is pasted as it is into the
    // children array, so it must be JSON objects joined by commas with no trailing comma.
    return R"({"name": "Popup", "active": false, "components": [{"type": "Animator",
        "clips": [{"name": "Open", "duration": 0.2}, {"name": "Close", "duration": 0.2,
                   "events": [{"time": 0.2, "function": "Deactivate"}]}],
        "states": [{"name": "Open", "clip": "Open"}, {"name": "Close", "clip": "Close"}],
        "transitions": [{"from": "Open", "to": "Close", "conditions": [{"mode": "Trigger", "parameter": "Close"}]}]}],
      "children": [)" +
           labels + "]}";
}

// The Text component gets no string here, so a label the game has not written reads as empty; the
// buyer's upgrade spot is checked against that.
std::string Label(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Text"}]})";
}
// Buttons are clicked by this object name and not by path. Spots that share a name such as
// BuyButton are told apart by whose popup is open.
std::string ButtonObject(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Button"}]})";
}

/// Zone1 holds the station Kiln (price 40, hidden until bought) behind the spot KilnSpot;
/// Zone2 opens once Kiln is bought. Upgrade spots for the player, the workers and a buyer,
/// and one worker carrier listed for upgrade refreshes.
std::string ShopLevel() {
    // All three upgrade spots get the same set of children, so a name is unique only below its own
    // spot and each reference has to carry the spot's path.
    const std::string upgradeLabels = Label("SpeedPrice") + "," + Label("CountPrice") + "," + Label("SpeedLevel") +
                                      "," + Label("CountLevel") + "," + ButtonObject("SpeedButton") + "," +
                                      ButtonObject("CountButton");
    // Builds one upgrade spot at (x, 0, 20). `kind` becomes `_deliverType`, which decides whose
    // upgrade the spot sells. With x at -6, 0 and 6 and boxes 2 wide, the spots cover -7 to -5, -1
    // to 1 and 5 to 7, so a player standing on one does not touch its neighbour.
    auto upgradeSpot = [&](const std::string& name, const std::string& kind, float x) {
        const std::string p = name + "/Popup/";
        return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 20], "components": [
            {"type": "BuildUpgrade", "_deliverType": ")" +
               kind + R"(",
             "_speedPrice_text": ")" +
               p + R"(SpeedPrice#Text", "_countPrice_text": ")" + p + R"(CountPrice#Text",
             "_levelSpeed_text": ")" +
               p + R"(SpeedLevel#Text", "_levelCount_text": ")" + p + R"(CountLevel#Text",
             "_buySpeed_button": ")" +
               p + R"(SpeedButton#Button", "_buyCountHold_button": ")" + p + R"(CountButton#Button",
             "_popAnimator": ")" +
               name + R"(/Popup#Animator"},
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}],
          "children": [)" +
               Popup(upgradeLabels) + "]}";
    };
    // References are written as a path, a hash sign and a component type, so renaming an object
    // means changing each string that names it. The first `_levels` entry asks for no station and
    // opens Zone1 at the start; the second asks for the Kiln and opens Zone2. The Furnace is in no
    // entry, so its purchase is not what opens a zone. The Kiln's animator starts disabled, which
    // lets the tests tell a fresh purchase from one restored out of the store.
    return R"({"objects": [
      {"name": "Navigation", "components": [{"type": "NavMeshSurface", "size": [40, 40]}]},
      {"name": "GameManager", "components": [{"type": "GameManager", "_delivers": ["Worker#Deliver"],
        "_navMeshes": ["Navigation#NavMeshSurface"],
        "_levels": [{"tables": [], "forOpen": ["Zone1"]}, {"tables": ["Zone1/Kiln#Table"], "forOpen": ["Zone2"]}]}]},
      {"name": "Zone1", "active": false, "children": [
        {"name": "Kiln", "active": false, "position": [6, 0, 0],
         "components": [{"type": "SwapTable", "_price": 40, "_stackPlace": "Zone1/Kiln#Stackable",
                         "_createAnimator": "Zone1/Kiln#Animator"},
                        {"type": "VerticalStackPlace"}, {"type": "Animator", "enabled": false}],
         "children": [{"name": "Body", "scale": [2, 1, 2], "components": [{"type": "NavMeshObstacle"}]}]},
        {"name": "KilnSpot", "position": [6, 0, 0], "components": [
          {"type": "BuyBuild", "_table": "Zone1/Kiln#Table", "_price_text": "Zone1/KilnSpot/Popup/Price#Text",
           "_popAnimator": "Zone1/KilnSpot/Popup#Animator", "_buy_button": "Zone1/KilnSpot/Popup/BuyButton#Button"},
          {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}],
         "children": [)" +
           Popup(Label("Price") + "," + ButtonObject("BuyButton")) + R"(]},
        {"name": "Furnace", "active": false, "position": [12, 0, 0],
         "components": [{"type": "FactoryTable", "_price": 60, "_factory": {"asset": "Factories/Emerald"},
                         "_stackPlace": "Zone1/Furnace#Stackable", "_exitTable": "Zone1/FurnaceExit#Table"},
                        {"type": "VerticalStackPlace"}]},
        {"name": "FurnaceExit", "position": [12, 0, 3],
         "components": [{"type": "SwapTable", "_stackPlace": "Zone1/FurnaceExit#Stackable"}, {"type": "VerticalStackPlace"}]},
        {"name": "FurnaceSpot", "position": [12, 0, 0], "components": [
          {"type": "SimpleFactoryTable", "_table": "Zone1/Furnace#Table", "_price_text": "Zone1/FurnaceSpot/Popup/Price#Text",
           "_popAnimator": "Zone1/FurnaceSpot/Popup#Animator", "_buy_button": "Zone1/FurnaceSpot/Popup/BuyButton#Button"},
          {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}],
         "children": [)" +
           Popup(Label("Price") + "," + ButtonObject("BuyButton")) + R"(]},
        {"name": "FurnaceUpgrade", "position": [12, 0, 8], "components": [
          {"type": "UpgradeFactory", "_table": "Zone1/Furnace#Table", "_price_text": "Zone1/FurnaceUpgrade/Popup/Price#Text",
           "_popAnimator": "Zone1/FurnaceUpgrade/Popup#Animator", "_buy_button": "Zone1/FurnaceUpgrade/Popup/UpgradeButton#Button"},
          {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}],
         "children": [)" +
           Popup(Label("Price") + "," + ButtonObject("UpgradeButton")) + R"(]}]},
      {"name": "Zone2", "active": false},
      {"name": "Worker", "components": [{"type": "TestCarrier", "_deliverType": "Worker",
        "_handStack": "Worker/Hands#Stackable", "_backpackStack": "Worker/Backpack#Stackable"},
        {"type": "NavMeshAgent"}],
       "children": [{"name": "Hands", "components": [{"type": "VerticalStackPlace"}]},
                    {"name": "Backpack", "components": [{"type": "VerticalStackPlace"}]}]},
      )" + upgradeSpot("PlayerUpgrade", "Player", -6) +
           "," + upgradeSpot("WorkerUpgrade", "Worker", 0) + "," + upgradeSpot("BuyerUpgrade", "Buyer", 6) + "]}";
}

/// Keeps what a file store would have on disk: a write outside a batch lands at once, a
/// batch lands whole at its outermost commit. Each landing is kept as a snapshot.
class CommitRecordingStore final : public Platform::SettingsStore {
public:
    // Each element is a copy of the whole disk state, not of the keys that changed, so a test can
    // look up Money in a landing that was caused by another key.
    std::vector<std::map<std::string, int, std::less<>>> landings;

    // Reads go to the live values, so code inside an open batch sees its own writes before they
    // have landed.
    int GetInt(std::string_view key, int defaultValue) const override { return live_.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return live_.GetFloat(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { Write(key, value); }
    // The fraction is dropped before the value is kept, so 4.75 would be stored as 4. That is
    // enough here, as the landings are compared by whole-number keys.
    void SetFloat(std::string_view key, float value) override { Write(key, static_cast<int>(value)); }
    bool HasKey(std::string_view key) const override { return live_.HasKey(key); }
    void DeleteAll() override {
        live_.DeleteAll();
        disk_.clear();
    }
    void BeginBatch() override { ++depth_; }
    // Batches nest by counting: after two begins the first commit brings the depth from 2 to 1 and
    // lands nothing, and the second brings it to 0 and lands everything. Each commit needs its
    // begin, because at a depth of -1 later writes would stay pending.
    void CommitBatch() override {
        if (--depth_ == 0) Land();
    }
    // Lands whatever is pending even when batches are still open, by dropping the depth to 0
    // first. It cannot fail, so the error string is left untouched.
    bool CommitLastBatch(std::string* /*error*/) override {
        depth_ = 0;
        Land();
        return true;
    }

private:
    // The live value changes at once, while the landing waits for depth 0. Two writes of one key
    // inside a batch leave just the last value in the landing.
    void Write(std::string_view key, int value) {
        live_.SetInt(key, value);
        pending_[std::string(key)] = value;
        if (depth_ == 0) Land();
    }
    // Merges the pending writes over what landed before, so older keys stay in the snapshot. A
    // snapshot is added even when nothing was pending, so the number of landings is not the number
    // of changes.
    void Land() {
        for (const auto& [key, value] : pending_) disk_[key] = value;
        pending_.clear();
        landings.push_back(disk_);
    }

    Platform::MemorySettingsStore live_;
    // Lags behind the live values while a batch is open; the gap between the two is what the
    // transaction tests look at.
    std::map<std::string, int, std::less<>> disk_;
    std::map<std::string, int, std::less<>> pending_;
    int depth_ = 0;
};

// A test first puts saved flags and levels into the settings, then calls Start, walks into a spot,
// clicks and reads the result. Anything the game should find as an earlier run's progress has to
// be stored before Start loads the level.
class ShopTest : public LevelFixture {
protected:
    // The resources are written before any level is loaded, because the Furnace in the level names
    // Factories/Emerald as its asset. The product type Emerald is also the front part of the key
    // Emeraldlevel under which the tests find the factory's level.
    ShopTest() {
        WriteResource("Player.json", kShopPlayer);
        WriteResource(
            "Factories/Emerald.json",
            R"({"type": "SimpleFactoryGlass", "productType": "Emerald", "_data": {"asset": "Data/Database"}})");
    }

    // The money goes into the store ahead of the load, so the level starts with it as a saved
    // balance. A test that swaps the settings store must do so before this call, or the money
    // would land in the old one.
    void Start(int money) {
        engine.Settings().SetInt("Money", money);
        Load(ShopLevel());
        Frames(1);
    }
    /// Walks the player into the spot at `path` and lets the popup open.
    void WalkInto(const char* path) {
        // The player is set down on the spot without crossing the ground between, so no other spot
        // is entered on the way. The frames after it give the trigger and the popup time to react.
        Player().transform().SetPosition(Object(path).GetTransform().Position());
        Frames(3);
    }
    void WalkAway() {
        // This point is 30 units from the nearest row of spots. Three frames start the closing but
        // do not finish it, so a test that needs the popup gone has to run on past the 0.2 s clip.
        Player().transform().SetPosition(glm::vec3(0.0f, 0.0f, -30.0f));
        Frames(3);
    }
    // The click takes effect in the frame that follows, so everything a test checks right after
    // this call happened within that one frame.
    void Click(const char* button) {
        engine.GetInput().ClickButton(button);
        Frames(1);
    }
    Sandforge::Deliver& Player() { return *SharedData().Player(); }
    Sandforge::LevelManager& Level() { return SharedData().Level(); }
    int Money() { return Level().money.Value(); }
    std::string TextOf(const std::string& path) { return Get<Platform::Text>(path).GetText(); }
    bool Active(const char* path) { return Object(path).ActiveSelf(); }
};

TEST_F(ShopTest, WalkingInOpensThePopupWithThePriceAndWalkingOutClosesIt) {
    Start(70);
    // The price is on the label before the popup has been opened for the first time.
    EXPECT_EQ(TextOf("Zone1/KilnSpot/Popup/Price"), "40");
    EXPECT_FALSE(Active("Zone1/KilnSpot/Popup"));

    WalkInto("Zone1/KilnSpot");
    EXPECT_TRUE(Active("Zone1/KilnSpot/Popup"));
    EXPECT_EQ(Get<Platform::Animator>("Zone1/KilnSpot/Popup").CurrentStateName(), "Open");

    WalkAway();
    EXPECT_EQ(Get<Platform::Animator>("Zone1/KilnSpot/Popup").CurrentStateName(), "Close");
    // 0.3 s outlasts the 0.2 s Close clip, whose last event switches the popup off.
    RunFor(0.3);
    EXPECT_FALSE(Active("Zone1/KilnSpot/Popup"));
}

TEST_F(ShopTest, PayingTheWholePriceBuysTheStationAndOpensTheZoneWithinTheClick) {
    // Exactly the price, the lowest balance that must be accepted; the next test covers 39.
    Start(40);
    WalkInto("Zone1/KilnSpot");
    // Drops what was logged during the start, so the message found below comes from this click.
    Platform::Log::ClearHistory();
    // Taken before the click, because the Kiln's obstacle joins the mesh once the station is shown
    // and the count is then compared with this one.
    const int polygons = Get<Platform::NavMeshSurface>("Navigation").PolygonCount();
    Click("BuyButton");

    // The click's frame already walks round the new station.
    EXPECT_NE(Get<Platform::NavMeshSurface>("Navigation").PolygonCount(), polygons);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Level().level, 1);
    EXPECT_EQ(engine.Settings().GetInt("Kiln"), 1);
    EXPECT_TRUE(Active("Zone1/Kiln"));
    // The level has this animator disabled, so finding it enabled shows that the purchase itself
    // started the station's appearance.
    EXPECT_TRUE(Get<Platform::Animator>("Zone1/Kiln").Enabled());
    EXPECT_FALSE(Active("Zone1/KilnSpot"));
    EXPECT_TRUE(Active("Zone2"));
    EXPECT_NE(Platform::Log::History().find("Successfully!"), std::string::npos);

    const auto& purchases = SharedData().Purchases().Purchases();
    // Stops the test here if the log is empty, since the next lines index its first entry.
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].name, "Kiln");
    EXPECT_EQ(purchases[0].price, 40);
}

TEST_F(ShopTest, OneCoinShortChangesNothingAndThePopupStaysUsable) {
    Start(39);
    WalkInto("Zone1/KilnSpot");
    Platform::Log::ClearHistory();
    Click("BuyButton");

    EXPECT_EQ(Money(), 39);
    EXPECT_EQ(Level().level, 0);
    EXPECT_FALSE(engine.Settings().HasKey("Kiln"));
    EXPECT_FALSE(Active("Zone1/Kiln"));
    EXPECT_TRUE(Active("Zone1/KilnSpot/Popup"));
    EXPECT_FALSE(Active("Zone2"));
    EXPECT_NE(Platform::Log::History().find("Need more coins!"), std::string::npos);
    EXPECT_TRUE(SharedData().Purchases().Purchases().empty());
    // A refusal is counted apart from the purchases, whose list stays empty.
    EXPECT_EQ(SharedData().Purchases().Refused(), 1);

    // The missing coin is added without leaving the spot, so the second click goes through the
    // same open popup that has just refused.
    Level().money = 40;
    Click("BuyButton");
    EXPECT_EQ(Money(), 0);
}

TEST_F(ShopTest, AStationBoughtInAnEarlierRunIsShownAtTheStartWithoutItsAppearance) {
    engine.Settings().SetInt("Kiln", 1);
    Start(70);
    EXPECT_TRUE(Active("Zone1/Kiln"));
    EXPECT_FALSE(Active("Zone1/KilnSpot"));
    // The station is restored as already standing: its animator keeps the disabled state from the
    // level, unlike after a purchase.
    EXPECT_FALSE(Get<Platform::Animator>("Zone1/Kiln").Enabled());
    EXPECT_TRUE(Active("Zone2"));
}

TEST_F(ShopTest, APurchaseLandsInTheStoreAsOneTransaction) {
    auto store = std::make_unique<CommitRecordingStore>();
    // The engine takes ownership of the store, so this reference is the test's way back to the
    // recorded landings. It is valid for as long as the engine keeps this store.
    CommitRecordingStore& recorded = *store;
    engine.SetSettings(std::move(store));
    // 70 less the price of 40 leaves 30, a balance that cannot be mistaken for a missing or reset
    // value.
    Start(70);
    WalkInto("Zone1/KilnSpot");
    // Forgets the landings of the start, so the front element below is the first one caused by the
    // click.
    recorded.landings.clear();
    Click("BuyButton");

    ASSERT_FALSE(recorded.landings.empty());
    const auto& first = recorded.landings.front();
    EXPECT_EQ(first.at("Kiln"), 1);
    EXPECT_EQ(first.at("Money"), 30);
    EXPECT_EQ(first.at("Level"), 1);
    // A kill at any landing finds the flag and its price together.
    for (const auto& landing : recorded.landings) {
        // Both sides are yes-or-no values that must agree: the flag with 70 coins left fails, and
        // so do 30 coins without the flag. The count is tested first because `at` throws for a key
        // that has not landed.
        EXPECT_EQ(landing.count("Kiln") == 1 && landing.at("Kiln") == 1, landing.at("Money") == 30);
    }
}

TEST_F(ShopTest, AFactorySpotSellsTheFactoryAtItsOwnPrice) {
    Start(60);
    // The spot itself states no price in the level; the 60 is the Furnace's own `_price`.
    EXPECT_EQ(TextOf("Zone1/FurnaceSpot/Popup/Price"), "60");
    WalkInto("Zone1/FurnaceSpot");
    Click("BuyButton");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Level().level, 1);
    EXPECT_EQ(engine.Settings().GetInt("Furnace"), 1);
    EXPECT_TRUE(Active("Zone1/Furnace"));
    EXPECT_FALSE(Active("Zone1/FurnaceSpot"));
}

TEST_F(ShopTest, FactoryLevelsCost500Then1000Then2000AndTheTopLevelIsNotSold) {
    // The factory has to be owned already, because its levels are not sold before that.
    engine.Settings().SetInt("Furnace", 1);
    Start(10000);
    WalkInto("Zone1/FurnaceUpgrade");
    // Read before each click, so entry i is the offer and `charged[i]` is what accepting it costs.
    // The last two rounds click at the top level and must cost nothing.
    const char* const shown[] = {"500", "1000", "2000", "MAX", "MAX"};
    const int charged[] = {500, 1000, 2000, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(TextOf("Zone1/FurnaceUpgrade/Popup/Price"), shown[i]) << "upgrade " << i;
        const int before = Money();
        Click("UpgradeButton");
        EXPECT_EQ(before - Money(), charged[i]) << "upgrade " << i;
    }
    EXPECT_EQ(TextOf("Zone1/FurnaceUpgrade/Popup/Price"), "MAX");
    EXPECT_EQ(Level().level, 0) << "a factory level is not a station";
    // The factory's level also reaches the table it delivers to: at level 3 the exit table holds
    // 15.
    EXPECT_EQ(Get<Sandforge::Table>("Zone1/FurnaceExit").MaxCountStack(), 15);
    // Five clicks but level 3, as the two made at MAX do not raise the stored level.
    EXPECT_EQ(engine.Settings().GetInt("Emeraldlevel"), 3);
    EXPECT_EQ(engine.Settings().GetInt("Money"), 10000 - 3500);
    // One entry for each level paid for; the clicks at MAX add none.
    EXPECT_EQ(SharedData().Purchases().Purchases().size(), 3u);
}

TEST_F(ShopTest, ALevelPastTheTopFromTheSaveIsNotSoldEither) {
    // Levels past the top were sold before they stopped changing anything.
    engine.Settings().SetInt("Furnace", 1);
    // 60 is far beyond level 3, where the price tables end, so a price looked up by the bare level
    // would run past them.
    engine.Settings().SetInt("Emeraldlevel", 60);
    engine.Settings().SetInt("PlayerLevelSpeed", 60);
    engine.Settings().SetInt("WorkerLevelCount", 60);
    Start(10000);
    EXPECT_EQ(TextOf("Zone1/FurnaceUpgrade/Popup/Price"), "MAX");
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/SpeedPrice"), "MAX");
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/SpeedLevel"), "60 LVL");
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/CountPrice"), "50") << "the other upgrade is still for sale";
    EXPECT_EQ(TextOf("WorkerUpgrade/Popup/CountPrice"), "MAX");
    // Tries one button for each of the three levels set to 60. The money is compared once after
    // the loop, so a charge at any spot would show.
    for (const auto& [spot, button] :
         {std::pair{"Zone1/FurnaceUpgrade", "UpgradeButton"}, std::pair{"PlayerUpgrade", "SpeedButton"},
          std::pair{"WorkerUpgrade", "CountButton"}}) {
        WalkInto(spot);
        Click(button);
        WalkAway();
        RunFor(1.0);  // the popup has closed: the next click is the next spot's alone
    }
    EXPECT_EQ(Money(), 10000);
    // The saved levels are kept as they were and not cut down to the top of the table.
    EXPECT_EQ(engine.Settings().GetInt("Emeraldlevel"), 60);
    EXPECT_EQ(Level().PlayerProperty().levelSpeed, 60);
    EXPECT_EQ(Level().WorkerProperty().levelCount, 60);
}

TEST_F(ShopTest, AFactoryNotBoughtYetCannotBeUpgraded) {
    // A saved factory level without the Furnace flag. At level 2 the next step costs 2000 and the
    // player has 5000, so the refusal comes from the missing factory and not from the money.
    engine.Settings().SetInt("Emeraldlevel", 2);
    Start(5000);
    WalkInto("Zone1/FurnaceUpgrade");
    Click("UpgradeButton");
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(engine.Settings().GetInt("Emeraldlevel"), 2) << "the saved level stays";
}

TEST_F(ShopTest, AFactoryLevelLandsWithItsPriceInOneTransaction) {
    auto store = std::make_unique<CommitRecordingStore>();
    CommitRecordingStore& recorded = *store;
    engine.SetSettings(std::move(store));
    // Written after the store was swapped, so that the level finds the flag in the recording
    // store.
    engine.Settings().SetInt("Furnace", 1);
    Start(700);
    WalkInto("Zone1/FurnaceUpgrade");
    recorded.landings.clear();
    Click("UpgradeButton");
    ASSERT_FALSE(recorded.landings.empty());
    EXPECT_EQ(recorded.landings.front().at("Emeraldlevel"), 1);
    // 700 less the first level's 500. The level and the reduced balance must be in the very first
    // landing, so no snapshot holds one without the other.
    EXPECT_EQ(recorded.landings.front().at("Money"), 200);
}

TEST_F(ShopTest, UpgradeSpotsShowEachKindsPricesAndLevels) {
    Start(70);
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/SpeedPrice"), "50");
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/CountPrice"), "50");
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/SpeedLevel"), "0 LVL");
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/CountLevel"), "0 LVL");
    EXPECT_EQ(TextOf("WorkerUpgrade/Popup/SpeedPrice"), "100");
    EXPECT_EQ(TextOf("WorkerUpgrade/Popup/CountPrice"), "100");
    // A kind without an upgrade record keeps the labels as the level has them.
    EXPECT_EQ(TextOf("BuyerUpgrade/Popup/SpeedPrice"), "");
    // 70 coins would pay for a player upgrade at 50, so the unchanged balance shows that this spot
    // sells nothing.
    WalkInto("BuyerUpgrade");
    Click("SpeedButton");
    Click("CountButton");
    EXPECT_EQ(Money(), 70);
}

TEST_F(ShopTest, APlayerCapacityUpgradeCosts50AndTheStacksHold5AtOnce) {
    Start(70);
    WalkInto("PlayerUpgrade");
    Click("CountButton");
    EXPECT_EQ(Money(), 20);
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/CountLevel"), "1 LVL");
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/CountPrice"), "100");
    // Checked on the stacks the player is carrying, not on the upgrade record, so the new capacity
    // has to arrive without a reload.
    EXPECT_EQ(Player().HandStack()->MaxCountStack.Value(), 5);
    EXPECT_EQ(Player().BackpackStack()->MaxCountStack.Value(), 5);
    EXPECT_EQ(engine.Settings().GetInt("PlayerLevelCount"), 1);
    EXPECT_EQ(engine.Settings().GetInt("Money"), 20);

    // Refused: the labels are written again with the same values.
    Click("CountButton");
    EXPECT_EQ(Money(), 20);
    EXPECT_EQ(TextOf("PlayerUpgrade/Popup/CountLevel"), "1 LVL");
}

TEST_F(ShopTest, UpgradesStopAtTheTopOfTheirTable) {
    // Each upgrade costs 50 + 100 + 200 = 350 up to its top, so both together take 700 and leave
    // 1300. Money is never the reason for a refusal here.
    Start(2000);
    WalkInto("PlayerUpgrade");
    const char* const shown[] = {"50", "100", "200", "MAX", "MAX"};
    const int charged[] = {50, 100, 200, 0, 0};
    // The word is joined with Price, Button and Level to name the children, as in CountPrice and
    // CountButton.
    for (const char* upgrade : {"Count", "Speed"}) {
        SCOPED_TRACE(upgrade);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(TextOf(std::string("PlayerUpgrade/Popup/") + upgrade + "Price"), shown[i]) << "purchase " << i;
            const int before = Money();
            Click((std::string(upgrade) + "Button").c_str());
            EXPECT_EQ(before - Money(), charged[i]) << "purchase " << i;
        }
        EXPECT_EQ(TextOf(std::string("PlayerUpgrade/Popup/") + upgrade + "Level"), "3 LVL");
    }
    EXPECT_EQ(Level().PlayerProperty().holdCount, 10);
    EXPECT_FLOAT_EQ(Level().PlayerProperty().speed, 10.0f);
    EXPECT_EQ(Player().HandStack()->MaxCountStack.Value(), 10);
    EXPECT_EQ(engine.Settings().GetInt("PlayerLevelCount"), 3);
    EXPECT_EQ(engine.Settings().GetInt("Money"), 2000 - 700);
}

TEST_F(ShopTest, AWorkerSpeedUpgradeReachesTheActiveWorkersThroughTheLevelEntry) {
    Start(500);
    // Fetched before the purchase, so the check below is made on the agent already in the level.
    // The worker is listed in the GameManager's `_delivers`, which is how the new speed gets to
    // it.
    auto& agent = Get<Platform::NavMeshAgent>("Worker");
    WalkInto("WorkerUpgrade");
    Click("SpeedButton");
    EXPECT_EQ(Money(), 400);
    EXPECT_FLOAT_EQ(Level().WorkerProperty().speed, 5.0f);
    EXPECT_FLOAT_EQ(agent.Speed(), 5.0f);
    EXPECT_EQ(TextOf("WorkerUpgrade/Popup/SpeedLevel"), "1 LVL");
    EXPECT_EQ(TextOf("WorkerUpgrade/Popup/SpeedPrice"), "200");
}

TEST_F(ShopTest, UpgradeLabelsAreFreshWhenThePopupOpens) {
    Start(500);
    // Sets the level directly instead of buying it, so no purchase has rewritten the label. At
    // level 2 the offer is the third worker price, after 100 and 200.
    Level().WorkerProperty().levelCount = 2;
    Level().InitAllDelivers();
    WalkInto("WorkerUpgrade");
    EXPECT_EQ(TextOf("WorkerUpgrade/Popup/CountLevel"), "2 LVL");
    EXPECT_EQ(TextOf("WorkerUpgrade/Popup/CountPrice"), "300");
}

}  // namespace
}  // namespace SandforgeTest
