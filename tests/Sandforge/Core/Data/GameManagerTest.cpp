// The level entry: what it does before the first frame (time scale, progress, player,
// camera, zones), its reactions to purchases and the developer key, and when it saves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Graphics/FollowCamera.h"
#include "Platform/Storage/MemorySettingsStore.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace SandforgeTest {
namespace {

using Sandforge::MessageService;
using Sandforge::StateGame;

/// A level with three zones: Zone1 needs nothing, Zone2 needs StationA, Zone3 needs
/// StationA and StationB. `extra` adds objects after the zones.
std::string ZoneLevel(const std::string& gameManagerExtra = "", const std::string& extra = "") {
    // Both parameters are pasted into the middle of JSON, gameManagerExtra after the _levels array
    // and extra after the last zone, so a text that is not empty must begin with a comma. The
    // zones and the gate start inactive, which means that finding one active proves that the level
    // entry opened it. Zone3 lists two objects to open, to show that one entry can switch on more
    // than its zone.
    return R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager", "_timeScale": 2,
        "_camera": "Rig#FollowCamera",
        "_levels": [
          {"tables": [], "forOpen": ["Zone1"]},
          {"tables": ["Zone1/StationA#Table"], "forOpen": ["Zone2"]},
          {"tables": ["Zone1/StationA#Table", "Zone2/StationB#Table"], "forOpen": ["Zone3", "Zone3/Gate"]}
        ])" +
           gameManagerExtra + R"(}]},
      {"name": "Rig", "components": [{"type": "FollowCamera"}]},
      {"name": "Zone1", "active": false, "children": [{"name": "StationA", "components": [{"type": "SwapTable"}]}]},
      {"name": "Zone2", "active": false, "children": [{"name": "StationB", "components": [{"type": "SwapTable"}]}]},
      {"name": "Zone3", "active": false, "children": [{"name": "Gate", "active": false}]})" +
           extra + "]}";
}

// Shared helpers for the level entry's tests. They act through the engine's settings, bus and
// input, as the game would, and read the outcome from the scene objects and the shared progress
// record.
class GameManagerTest : public LevelFixture {
protected:
    bool Active(const char* path) { return Object(path).ActiveSelf(); }
    Sandforge::LevelManager& Level() { return SharedData().Level(); }
    // The flag has to be stored before the message goes out, because the zones are worked out from
    // the stored flags while Publish is still running. The key is the station object's name.
    void Buy(const char* station) {
        engine.Settings().SetInt(station, 1);
        engine.Bus().Publish(MessageService(nullptr, StateGame::BUY_BUILDING));
    }
    // The frame after the release lets the engine see the key up, so that a second call counts as
    // a new press.
    void PressA() {
        engine.GetInput().KeyDown(Platform::Key::A);
        Frames(1);
        engine.GetInput().KeyUp(Platform::Key::A);
        Frames(1);
    }
};

TEST_F(GameManagerTest, BeforeTheFirstFrameTheLevelIsSetUp) {
    Load(ZoneLevel());
    // Loading alone must do the whole setup; the frame count of 0 proves that no update has
    // helped.
    EXPECT_EQ(engine.GetTime().FrameCount(), 0);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);

    Sandforge::Deliver* player = SharedData().Player();
    ASSERT_NE(player, nullptr);
    const glm::vec3 at = player->transform().Position();
    // The level text gives no start position, so these coordinates come from the code under test.
    EXPECT_FLOAT_EQ(at.x, -3.0f);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    EXPECT_FLOAT_EQ(at.z, -6.0f);
    // Three is the player's capacity at upgrade level 0, and it applies to the hands and the
    // backpack alike.
    EXPECT_EQ(player->HandStack()->MaxCountStack.Value(), 3);
    EXPECT_EQ(player->BackpackStack()->MaxCountStack.Value(), 3);

    auto& camera = Get<Platform::FollowCamera>("Rig");
    // Compared by address: the camera must follow and look at this very player's transform.
    EXPECT_EQ(camera.Target(), &player->transform());
    EXPECT_EQ(camera.LookAt(), &player->transform());
}

TEST_F(GameManagerTest, AZoneWithoutStationsOpensWhenTheLevelIsCreated) {
    Load(ZoneLevel());
    // Zone1 has an empty list of tables, so its condition is met with nothing bought.
    EXPECT_TRUE(Active("Zone1"));
    EXPECT_FALSE(Active("Zone2"));
    EXPECT_FALSE(Active("Zone3"));
    EXPECT_EQ(Get<Sandforge::GameManager>("GameManager").ZonesOpen(), 1);
}

TEST_F(GameManagerTest, ZonesBoughtInAnEarlierRunOpenBeforeTheFirstFrame) {
    engine.Settings().SetInt("StationA", 1);
    // The value 2 shows that a flag need not be exactly 1 to count as bought.
    engine.Settings().SetInt("StationB", 2);
    Load(ZoneLevel());
    EXPECT_TRUE(Active("Zone2"));
    EXPECT_TRUE(Active("Zone3"));
    EXPECT_TRUE(Active("Zone3/Gate"));
    EXPECT_EQ(Get<Sandforge::GameManager>("GameManager").ZonesOpen(), 3);
}

TEST_F(GameManagerTest, APurchaseOpensTheCompletedZonesInsideThePublish) {
    Load(ZoneLevel());
    Frames(1);
    Buy("StationA");
    // No frame runs between the purchase and this check, so the zone must have opened before
    // Publish returned.
    EXPECT_TRUE(Active("Zone2"));
    EXPECT_FALSE(Active("Zone3")) << "StationB is not bought yet";
    Buy("StationB");
    EXPECT_TRUE(Active("Zone3"));
}

TEST_F(GameManagerTest, AnOpenZoneIsNotOpenedAgain) {
    Load(ZoneLevel());
    Buy("StationA");
    // Zone2 is hidden by hand after it opened. If the next purchase switched on every completed
    // zone again, Zone2 would come back, since StationA is still bought.
    Object("Zone2").SetActive(false);
    Buy("StationB");
    EXPECT_FALSE(Active("Zone2"));
    EXPECT_TRUE(Active("Zone3"));
}

TEST_F(GameManagerTest, AFlagOfZeroIsNotBought) {
    // The key exists but holds 0, so a check for the key's presence alone would wrongly open
    // Zone2.
    engine.Settings().SetInt("StationA", 0);
    Load(ZoneLevel());
    EXPECT_FALSE(Active("Zone2"));
}

TEST_F(GameManagerTest, TheDeveloperKeyWorksOnlyInDeveloperMode) {
    Load(ZoneLevel());
    PressA();
    // 70 is the money of a first run, so the key press added nothing.
    EXPECT_EQ(Level().money.Value(), 70);

    engine.SetDeveloperMode(true);
    // The level is loaded again with the mode on, and the money counts from 70 once more: 70 + 500
    // = 570 after one press, 1070 after two.
    Load(ZoneLevel());
    engine.GetInput().KeyDown(Platform::Key::A);
    Frames(3);  // held, not pressed again
    engine.GetInput().KeyUp(Platform::Key::A);
    Frames(1);
    EXPECT_EQ(Level().money.Value(), 570);
    PressA();
    EXPECT_EQ(Level().money.Value(), 1070);
}

TEST_F(GameManagerTest, BuyPropertyRefreshesOnlyActiveCarriers) {
    // Starts with a comma because it is appended after the last zone. Both workers are listed in
    // _delivers below, so being active is the one difference between them when the message comes.
    const std::string workers = R"(,
      {"name": "WorkerA", "components": [{"type": "TestCarrier", "_deliverType": "Worker",
        "_handStack": "WorkerA/Hands#Stackable"}],
       "children": [{"name": "Hands", "components": [{"type": "VerticalStackPlace"}]}]},
      {"name": "WorkerB", "components": [{"type": "TestCarrier", "_deliverType": "Worker",
        "_handStack": "WorkerB/Hands#Stackable"}],
       "children": [{"name": "Hands", "components": [{"type": "VerticalStackPlace"}]}]})";
    Load(ZoneLevel(R"(, "_delivers": ["WorkerA#Deliver", "WorkerB#Deliver"])", workers));
    Frames(1);
    auto& handsA = Get<Sandforge::Stackable>("WorkerA/Hands");
    auto& handsB = Get<Sandforge::Stackable>("WorkerB/Hands");
    // One item is a helper's capacity at upgrade level 0.
    ASSERT_EQ(handsA.MaxCountStack.Value(), 1);
    ASSERT_EQ(handsB.MaxCountStack.Value(), 1);

    Object("WorkerB").SetActive(false);
    engine.Settings().SetInt("WorkerLevelCount", 2);
    // The new level is brought into the shared progress record before the message announces it.
    // Level 2 gives helpers a capacity of 3, so A goes from 1 to 3 while the inactive B keeps 1.
    Level().Load(engine.Settings());
    engine.Bus().Publish(MessageService(nullptr, StateGame::BUY_PROPERTY));
    EXPECT_EQ(handsA.MaxCountStack.Value(), 3);
    EXPECT_EQ(handsB.MaxCountStack.Value(), 1);
}

/// A store that records whether every write happened inside a batch.
class BatchCheckingStore final : public Platform::SettingsStore {
public:
    // Counts finished outermost batches, so nested ones add up to a single commit.
    int commits = 0;
    int writesOutsideBatch = 0;

    int GetInt(std::string_view key, int defaultValue) const override { return store_.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return store_.GetFloat(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        // The offence is just counted and the write still goes through, so a test can check the
        // stored values as well.
        if (depth_ == 0) ++writesOutsideBatch;
        store_.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        if (depth_ == 0) ++writesOutsideBatch;
        store_.SetFloat(key, value);
    }
    bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
    void DeleteAll() override { store_.DeleteAll(); }
    void BeginBatch() override { ++depth_; }
    void CommitBatch() override {
        // With two nested batches the depth goes 1, 2, 1, 0, and the commit is counted at the last
        // step.
        if (--depth_ == 0) ++commits;
    }
    bool CommitLastBatch(std::string* /*error*/) override {
        // Closes the batch however deeply it is nested, and counts as one commit like the ordinary
        // way. It reports success and leaves the error text alone.
        depth_ = 0;
        ++commits;
        return true;
    }

private:
    Platform::MemorySettingsStore store_;
    // Zero means that no batch is open.
    int depth_ = 0;
};

class GameManagerSaveTest : public GameManagerTest {
protected:
    GameManagerSaveTest() {
        auto owned = std::make_unique<BatchCheckingStore>();
        // The plain pointer is taken before ownership moves to the engine, and it stays usable as
        // long as the engine keeps this store. The swap happens before any Load, so the level
        // reads and writes through the counting store from the start.
        store = owned.get();
        engine.SetSettings(std::move(owned));
    }
    // 345 differs from the starting 70, so finding it in the store proves that a save took place
    // after this call.
    void EarnMoney() { Level().money = 345; }
    BatchCheckingStore* store = nullptr;
};

TEST_F(GameManagerSaveTest, SavesAtQuitAsOneTransaction) {
    Load(ZoneLevel());
    EarnMoney();
    engine.Quit();
    // The default of -1 tells a missing key from a stored amount.
    EXPECT_EQ(store->GetInt("Money", -1), 345);
    EXPECT_EQ(store->commits, 1);
    EXPECT_EQ(store->writesOutsideBatch, 0);
}

TEST_F(GameManagerSaveTest, SavesWhenTheAppGoesToTheBackground) {
    Load(ZoneLevel());
    EarnMoney();
    // False means a return to the foreground.
    engine.Pause(false);
    EXPECT_FALSE(store->HasKey("Money")) << "coming back saves nothing";
    engine.Pause(true);
    EXPECT_EQ(store->GetInt("Money", -1), 345);
    EXPECT_EQ(store->commits, 1);
}

TEST_F(GameManagerSaveTest, SavesEveryTenSecondsOfPlay) {
    Load(ZoneLevel());
    EarnMoney();
    RunFor(9.9);
    EXPECT_FALSE(store->HasKey("Money"));
    RunFor(0.2);
    EXPECT_EQ(store->GetInt("Money", -1), 345);
    RunFor(10.0);
    // About 20.1 s have been played by now, which covers the saves at 10 s and 20 s and no third.
    EXPECT_EQ(store->commits, 2);
    EXPECT_EQ(store->writesOutsideBatch, 0);
}

TEST_F(GameManagerSaveTest, KeepsSavingAfterTheLevelEntryIsSwitchedOffAndOnAgain) {
    Load(ZoneLevel());
    auto& entry = Get<Sandforge::GameManager>("GameManager");
    // Stops in the middle of a save period, so switching off has a running timer to deal with.
    RunFor(5.0);
    entry.SetEnabled(false);
    RunFor(20.0);
    EXPECT_EQ(store->commits, 0) << "a switched-off level entry does not save";
    entry.SetEnabled(true);
    EarnMoney();
    RunFor(10.1);
    EXPECT_EQ(store->GetInt("Money", -1), 345);
    // This time the whole object is switched rather than the component, which must restart the
    // saving just as well.
    Object("GameManager").SetActive(false);
    Object("GameManager").SetActive(true);
    RunFor(20.0);
    // One save came in the 10.1 s after the first switch and two more in these 20 s. A timer
    // started twice by the switching would push the count above three.
    EXPECT_EQ(store->commits, 3);
}

TEST_F(GameManagerTest, WithoutSharedDataTheLevelDoesNotStart) {
    // Replaces the shared data before the level loads with a text for which GetData gives null.
    // Even Zone1, which waits for no station, must then stay closed.
    WriteResource("Data/Database.json", R"({"type": "Data", "_player": 5})");
    Load(ZoneLevel());
    EXPECT_FALSE(Active("Zone1"));
    EXPECT_EQ(Sandforge::DataController(engine).GetData(), nullptr);
}

}  // namespace
}  // namespace SandforgeTest
