// The tutorial: the first step one second after the start button, the checks that see a
// step done (the next purchase, exact backpack and hand counts, a put on an empty hand,
// `end` hiding the arrow), the saved progress a restart resumes from and the end that
// removes the tutorial for good; and the follower that borrows its arrow.

#include <gtest/gtest.h>

#include <string>

#include "Platform/UI/Text.h"
#include "Sandforge/BorderArrows/BorderArrow.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"
#include "Sandforge/Tutor/FollowTutor.h"
#include "Sandforge/Tutor/TutorTask.h"

namespace SandforgeTest {
namespace {

using Sandforge::MessageService;
using Sandforge::StateGame;
using Sandforge::TutorTask;

/// Six steps: buy the shop, fill the backpack to 3, empty it, take 2 into the hands, put
/// them down (an `end` step), fill the backpack to 2; a follower watches the Crate pile.
const std::string kLevel = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "Shop", "components": [{"type": "SwapTable"}]},
  {"name": "Points", "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "P4"},
                                  {"name": "P5"}, {"name": "Follow"}]},
  {"name": "Instruction", "components": [{"type": "Text"}]},
  {"name": "Tutor", "components": [{"type": "TutorTask", "_text": "Instruction#Text", "_tasks": [
    {"id": 0, "action": "buy", "table": "Shop#Table", "pointForArrow": "Points/P0", "taskText": "Buy the shop"},
    {"id": 1, "action": "get", "toBag": "backpack", "count": 3, "pointForArrow": "Points/P1", "taskText": "Mine sand"},
    {"id": 2, "action": "put", "toBag": "backpack", "count": 0, "pointForArrow": "Points/P2", "taskText": "Feed it"},
    {"id": 3, "action": "get", "toBag": "hands", "count": 2, "pointForArrow": "Points/P3", "taskText": "Take gems"},
    {"id": 4, "action": "put", "toBag": "hands", "end": true, "pointForArrow": "Points/P4", "taskText": "Sell"},
    {"id": 5, "action": "get", "toBag": "backpack", "count": 2, "pointForArrow": "Points/P5", "taskText": "Again"}
  ]}]},
  {"name": "Crate", "components": [{"type": "VerticalStackPlace", "_speedToPlace": 0, "_speedToStack": 0}]},
  {"name": "Follower", "components": [{"type": "FollowTutor", "_table": "Crate#Stackable", "_tutor": "Tutor#TutorTask",
                                       "_text": "Fill the crate", "_target": "Points/Follow"}]},
  {"name": "Items", "children": [ITEMS]}
]})";

class TutorTaskTest : public LevelFixture {
protected:
    TutorTaskTest() {
        WriteResource("ArrowsContainer.json", R"({"objects": [{"name": "ArrowsContainer"}]})");
        WriteResource("BorderTutorArrow.json",
                      R"({"objects": [{"name": "BorderTutorArrow", "components": [{"type": "BorderArrow"}]}]})");
    }
    void Start() {
        std::string level = kLevel;
        std::string items;
        for (int i = 0; i < 12; ++i) {
            items += std::string(i == 0 ? "" : ",") + R"({"name": "I)" + std::to_string(i) +
                     R"(", "components": [{"type": "StackObject"}]})";
        }
        level.replace(level.find("ITEMS"), 5, items);
        Load(level);
        next_ = 0;
        Frames(1);  // the player takes its capacities when it starts
        Backpack().MaxCountStack = 10;
        Get<Sandforge::VerticalStackPlace>("Crate").MaxCountStack = 10;
        engine.Bus().Publish(MessageService(nullptr, StateGame::START_GAME));
        RunFor(TutorTask::kStartDelay + kFrame);
    }
    TutorTask* Tutor() {
        Platform::GameObject* object = engine.ActiveScene().Find("Tutor");
        return object != nullptr ? object->GetComponent<TutorTask>() : nullptr;
    }
    std::string Text() { return Get<Platform::Text>("Instruction").GetText(); }
    Platform::Transform* ArrowTarget() { return Tutor()->Arrow()->Target(); }
    bool ArrowShown() { return Tutor()->Arrow()->gameObject().ActiveSelf(); }
    Platform::Transform* Point(const char* name) { return &Object(std::string("Points/") + name).GetTransform(); }
    Sandforge::Stackable& Backpack() { return *SharedData().Player()->BackpackStack(); }
    Sandforge::Stackable& Hands() { return *SharedData().Player()->HandStack(); }
    /// Puts `count` fresh items on `stack` in one frame, then lets the watches read it.
    void Add(Sandforge::Stackable& stack, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(stack.PutObject(&Get<Sandforge::StackObject>("Items/I" + std::to_string(next_++))))
                << stack.gameObject().Name() << " refuses item " << next_ - 1;
        }
        Frames(1);
    }
    void Empty(Sandforge::Stackable& stack) {
        while (stack.CurrentCountStack > 0) stack.CurrentCountStack = stack.CurrentCountStack - 1;
        Frames(1);
    }
    void Buy(const char* station) {
        engine.Settings().SetInt(station, 1);
        engine.Bus().Publish(MessageService(nullptr, StateGame::BUY_BUILDING));
    }
    int Saved(const char* key, int fallback = -1) { return engine.Settings().GetInt(key, fallback); }
    int ArrowsMade() {
        int arrows = 0;
        engine.ActiveScene().ForEach(
            [&](Platform::GameObject& o) { arrows += o.GetComponent<Sandforge::BorderArrow>() ? 1 : 0; });
        engine.PersistentScene().ForEach(
            [&](Platform::GameObject& o) { arrows += o.GetComponent<Sandforge::BorderArrow>() ? 1 : 0; });
        return arrows;
    }

    int next_ = 0;
};

TEST_F(TutorTaskTest, TheFirstStepShowsOneSecondAfterTheStartButton) {
    std::string level = kLevel;
    level.replace(level.find("ITEMS"), 5, "");
    Load(level);
    Frames(1);
    engine.Bus().Publish(MessageService(nullptr, StateGame::START_GAME));
    RunFor(TutorTask::kStartDelay - 0.05);
    EXPECT_EQ(Tutor()->Arrow(), nullptr);
    EXPECT_EQ(Text(), "");
    RunFor(0.1);
    ASSERT_NE(Tutor()->Arrow(), nullptr);
    EXPECT_EQ(Text(), "Buy the shop") << "as written, no change of case";
    EXPECT_EQ(ArrowTarget(), Point("P0"));
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(Tutor()->Arrow()->Player(), &SharedData().Player()->transform());
    // A second start button press starts nothing more.
    engine.Bus().Publish(MessageService(nullptr, StateGame::START_GAME));
    RunFor(1.1);
    EXPECT_EQ(ArrowsMade(), 1);
}

TEST_F(TutorTaskTest, StepsCompleteOnTheNextPurchaseAndOnExactCounts) {
    Start();
    engine.Bus().Publish(MessageService(nullptr, StateGame::BUY_BUILDING));
    EXPECT_EQ(Tutor()->FirstUnfinished(), 0) << "the shop is not bought yet";
    engine.Settings().SetInt("Shop", 1);
    Buy("SomethingElse");  // any purchase message completes the step once its station is bought
    EXPECT_EQ(Saved("id0"), 1);
    EXPECT_EQ(Text(), "Mine sand");
    EXPECT_EQ(ArrowTarget(), Point("P1"));

    Add(Backpack(), 2);
    Add(Backpack(), 2);  // 2 -> 4 between two frames: 3 was never seen
    EXPECT_EQ(Tutor()->FirstUnfinished(), 1);
    Empty(Backpack());  // 0 does not complete a get step
    EXPECT_EQ(Tutor()->FirstUnfinished(), 1);
    Add(Backpack(), 3);
    EXPECT_EQ(Tutor()->FirstUnfinished(), 2);
    EXPECT_EQ(Text(), "Feed it");

    Empty(Backpack());
    EXPECT_EQ(Saved("id2"), 1);
    EXPECT_EQ(Text(), "Take gems");
    EXPECT_EQ(ArrowTarget(), Point("P3"));
    Add(Hands(), 1);
    Add(Hands(), 1);
    EXPECT_EQ(Saved("id3"), 1);
    EXPECT_EQ(Text(), "Sell");
    EXPECT_TRUE(ArrowShown());

    // An `end` step: every hand change hides the arrow; a put completes on an empty hand
    // and shows no next step.
    Add(Hands(), 1);
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Tutor()->FirstUnfinished(), 4);
    Empty(Hands());
    EXPECT_EQ(Saved("id4"), 1);
    EXPECT_EQ(Tutor()->ShownStep(), 4) << "the display lags behind the first unfinished step";
    EXPECT_EQ(Saved("Tutor"), -1);

    // The last step done through the backpack ends the tutorial.
    Empty(Backpack());
    Add(Backpack(), 2);
    EXPECT_EQ(Saved("Tutor"), 0);
    Frames(1);
    EXPECT_EQ(Tutor(), nullptr);
    EXPECT_EQ(ArrowsMade(), 0);
}

TEST_F(TutorTaskTest, AResumedPutStepOnAnEmptyHandCompletesAtOnceAndAFinishedTutorialNeverShowsAgain) {
    for (const char* key : {"id0", "id1", "id2", "id3"}) engine.Settings().SetInt(key, 1);
    Start();
    // The watches' first readings come after the step is shown: the empty hand completes it.
    EXPECT_EQ(Saved("id4"), 1);
    EXPECT_EQ(Tutor()->ShownStep(), 4);
    EXPECT_EQ(Text(), "");
    Add(Backpack(), 2);
    EXPECT_EQ(Saved("Tutor"), 0);
    Frames(1);
    EXPECT_EQ(Tutor(), nullptr);

    Start();  // the next run
    EXPECT_EQ(Tutor(), nullptr) << "removed 1 s after the start button";
    EXPECT_EQ(ArrowsMade(), 0);
}

TEST_F(TutorTaskTest, ARestartAfterThreeStepsShowsTheFourthDirectly) {
    Start();
    Buy("Shop");
    Add(Backpack(), 3);
    Empty(Backpack());
    EXPECT_EQ(Tutor()->FirstUnfinished(), 3);
    Start();
    EXPECT_EQ(Tutor()->ShownStep(), 3);
    EXPECT_EQ(Text(), "Take gems");
    EXPECT_EQ(ArrowTarget(), Point("P3"));
    Load(
        R"({"objects": [{"name": "Tutor", "components": [{"type": "TutorTask", "_tasks": [{"id": 0}, {"id": 3}]}]}]})");
    Frames(1);
    EXPECT_EQ(Tutor()->FirstUnfinished(), 1) << "the saved progress shows before the start button";
}

TEST_F(TutorTaskTest, TheFollowerPointsWhileItsStackHoldsItemsAndRetiresForGood) {
    Start();
    Add(Get<Sandforge::VerticalStackPlace>("Crate"), 1);
    EXPECT_EQ(Text(), "FILL THE CRATE");
    EXPECT_EQ(ArrowTarget(), Point("Follow"));
    EXPECT_EQ(Saved("isTake"), 0);
    Empty(Get<Sandforge::VerticalStackPlace>("Crate"));
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(Get<Sandforge::FollowTutor>("Follower").Enabled());

    Start();
    Add(Get<Sandforge::VerticalStackPlace>("Crate"), 1);
    EXPECT_EQ(Text(), "Buy the shop") << "once retired, it retires at every start";
}

}  // namespace
}  // namespace SandforgeTest
