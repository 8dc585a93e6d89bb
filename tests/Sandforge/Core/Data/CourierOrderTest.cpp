// The courier's orders: the draw by progress level (which products, how many, how often
// nothing) and the level entry's timer that hands the orders to the courier.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "Platform/Core/Random.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Delivers/DeliverCourierAI.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Stack/Stations/CourierTable.h"

namespace SandforgeTest {
namespace {

using Sandforge::GameManager;
using Sandforge::ProductType;

// Checks orders in two ways. The draw tests seed a Platform::Random, call the static
// GameManager::DrawOrder many times and compare what came out with an exact set, an expected share
// or fixed bounds; an empty result means that the draw placed nothing. The timer test loads a
// small level and lets game time pass, so that GameManager draws by itself and the result is read
// from the courier and its table.
struct DrawCase {
    int level;
    std::set<int> types;  // 3 stands for "no order"
};

TEST(CourierOrderDrawTest, TypesAndCountsFollowTheProgressLevel) {
    // The sets do not simply grow with the level: level 4 reaches value 6 but level 5 stops at 5,
    // and level 6 reaches 8 while level 7 stops at 7.
    const DrawCase cases[] = {
        {0, {2}},
        {1, {2}},
        {2, {2, 3, 4}},
        {3, {2, 3}},
        {4, {2, 3, 4, 5, 6}},
        {5, {2, 3, 4, 5}},
        {6, {2, 3, 4, 5, 6, 7, 8}},
        {7, {2, 3, 4, 5, 6, 7}},
        {12, {2, 3, 4, 5, 6, 7, 8}},
    };
    Platform::Random random(7);
    for (const DrawCase& c : cases) {
        std::set<int> seen;
        std::set<int> counts;
        for (int i = 0; i < 2000; ++i) {
            const auto order = GameManager::DrawOrder(random, c.level);
            if (!order) {
                seen.insert(3);
                continue;
            }
            seen.insert(static_cast<int>(order->type));
            // Reached just for draws that placed an order, so a level that often draws nothing
            // must still show every count from 2 to 5.
            counts.insert(order->count);
        }
        // Comparing whole sets fails both when a value outside the row turns up and when a listed
        // one is never drawn.
        EXPECT_EQ(seen, c.types) << "level " << c.level;
        EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5})) << "level " << c.level;
    }
}

TEST(CourierOrderDrawTest, AtLevelThreeHalfTheDrawsPlaceNothingAndHighLevelsFavourTiaraRuby) {
    Platform::Random random(11);
    int none = 0;
    for (int i = 0; i < 4000; ++i) none += GameManager::DrawOrder(random, 3) ? 0 : 1;
    // Half of 4000 is 2000. The standard deviation is about 32, so a margin of 150 leaves room for
    // chance but not for a different share.
    EXPECT_NEAR(none, 2000, 150);
    // Level 20 draws in [2, 23): every value from 8 up counts as TiaraRuby.
    int tiaraRuby = 0;
    for (int i = 0; i < 2100; ++i) {
        const auto order = GameManager::DrawOrder(random, 20);
        tiaraRuby += order && order->type == ProductType::TiaraRuby ? 1 : 0;
    }
    // The range [2, 23) has 21 values and 8 to 22 are 15 of them, so 2100 draws should give 2100 *
    // 15 / 21 = 1500.
    EXPECT_NEAR(tiaraRuby, 1500, 120);
}

TEST(CourierOrderDrawTest, ALevelAtTheTopOfItsRangeDrawsWithoutOverflowing) {
    // A hostile save may hold any int as the level; the bound is worked out wide.
    Platform::Random random(3);
    // One odd and one even level, since the two kinds reach differently far in the table of the
    // first test.
    for (const int level : {INT_MAX, INT_MAX - 1}) {
        SCOPED_TRACE(level);
        for (int i = 0; i < 200; ++i) {
            const auto order = GameManager::DrawOrder(random, level);
            ASSERT_TRUE(order.has_value());
            // No tolerance is needed: with a range this wide, the few values below 8 practically
            // never come up in 200 draws.
            EXPECT_EQ(order->type, ProductType::TiaraRuby);
            EXPECT_GE(order->count, 2);
            EXPECT_LE(order->count, 5);
        }
    }
}

class CourierTimerTest : public LevelFixture {};

TEST_F(CourierTimerTest, TheTimerHandsTheCourierAnEmeraldOrderEveryPeriodUntilDisabled) {
    // The table starts with a _maxCount of 1, below the smallest order of 2, so a larger limit
    // later on must come from the order.
    Load(R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager", "_courier": "Courier#DeliverCourierAI",
                                              "_delayForTask": 2}]},
      {"name": "Table", "components": [{"type": "CourierTable", "_stackPlace": "Table/Pile#Stackable", "_maxCount": 1}],
       "children": [{"name": "Pile", "components": [{"type": "VerticalStackPlace"}]}]},
      {"name": "Courier", "components": [{"type": "DeliverCourierAI", "_deliverType": "Courier",
        "_table": "Table#CourierTable", "_model": "Courier/Model",
        "_handStack": "Courier/Hands#Stackable", "_backpackStack": "Courier/Backpack#Stackable"}],
       "children": [{"name": "Model"}, {"name": "Hands", "components": [{"type": "VerticalStackPlace"}]},
                    {"name": "Backpack", "components": [{"type": "VerticalStackPlace"}]}]}
    ]})");
    auto& table = Get<Sandforge::CourierTable>("Table");
    auto& courier = Get<Sandforge::DeliverCourierAI>("Courier");
    RunFor(1.9);
    EXPECT_FALSE(courier.currentTask);
    RunFor(0.2);
    ASSERT_TRUE(courier.currentTask);
    // Progress is at level 0 here, where the draw has one possible type, so the product can be
    // checked exactly.
    EXPECT_EQ(table.TypeSwappingProduct(), ProductType::Emerald);
    EXPECT_GE(table.MaxCountStack(), 2);
    EXPECT_LE(table.MaxCountStack(), 5);
    RunFor(2.0);
    EXPECT_TRUE(courier.OnWay) << "the second firing abandons the open order";

    Get<GameManager>("GameManager").SetEnabled(false);
    // Forty seconds would hold twenty more periods of 2 s. The courier itself stays enabled, so it
    // can finish the abandoned order and reset.
    RunFor(40.0);
    EXPECT_FALSE(courier.currentTask) << "reset after the abandon, and no order since";
}

}  // namespace
}  // namespace SandforgeTest
