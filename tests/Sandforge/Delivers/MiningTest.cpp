// The player from the game's template standing still in front of a rock: swings once per
// cooldown, each swing's impact (an event of the hit clip) bringing one unit of sand into
// the backpack; the rock running empty stops the swings and its regrowth starts them again.

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Animation/Animator.h"
#include "Sandforge/Delivers/DeliverAnimatorController.h"
#include "Sandforge/QuarryFixture.h"
#include "Sandforge/Tasks/Task.h"

namespace SandforgeTest {
namespace {

class MiningTest : public QuarryFixture {
protected:
    Sandforge::DeliverAnimatorController& Animation() {
        return *Player().gameObject().GetComponent<Sandforge::DeliverAnimatorController>();
    }
    int Backpack() { return Player().BackpackStack()->CurrentCountStack; }

    /// Runs `seconds`, noting the game time of every frame in which a swing fired.
    std::vector<double> Swings(double seconds) {
        std::vector<double> at;
        const double end = Now() + seconds - 1e-9;
        while (Now() < end) {
            Frames(1);
            if (Animation().IsHit) at.push_back(Now());
        }
        return at;
    }
};

TEST_F(MiningTest, StandingStillInFrontOfARockSwingsOncePerCooldownAndEachImpactBringsSand) {
    Load(2);
    const std::vector<double> swings = Swings(4.5);
    ASSERT_EQ(swings.size(), 5u);
    EXPECT_LE(swings[0], 2 * kFrame) << "the first swing comes at once";
    for (std::size_t i = 1; i < swings.size(); ++i) {
        EXPECT_GE(swings[i] - swings[i - 1], 1.0 - 1e-6);
        EXPECT_LE(swings[i] - swings[i - 1], 1.0 + 1.5 * kFrame);
    }
    // Three swings fill the backpack of three; the later ones only play.
    EXPECT_EQ(Backpack(), 3);
    EXPECT_EQ(Player().BackpackStack()->MaxCountStack, 3);
    EXPECT_EQ(Rock().UnitsMined(), 3);
}

TEST_F(MiningTest, SandArrivesAtTheImpactOfTheSwingNotAtItsStart) {
    Load(2);
    ASSERT_EQ(Swings(2 * kFrame).size(), 1u);
    EXPECT_EQ(Backpack(), 0);
    EXPECT_EQ(Player().gameObject().GetComponent<Platform::Animator>()->CurrentStateName(), "Hit");
    RunFor(0.4);
    EXPECT_EQ(Backpack(), 1);
}

TEST_F(MiningTest, AnEmptyRockStopsTheSwingsUntilItGrowsBack) {
    Load(1);
    Frames(1);
    Player().BackpackStack()->MaxCountStack = 10;
    while (EmptyMessages().empty() && Now() < 5.0) Frames(1);
    ASSERT_EQ(EmptyMessages().size(), 1u);
    EXPECT_EQ(Backpack(), 3);
    EXPECT_EQ(Rock().gameObject().Layer(), 0);
    Frames(2);
    EXPECT_FALSE(Animation().IsHitting());
    EXPECT_TRUE(Swings(Sandforge::SandTable::kTimeForGrow - 0.5).empty());
    RunFor(1.0);
    ASSERT_EQ(EmptyMessages().size(), 2u);
    EXPECT_TRUE(Animation().IsHitting());
    RunFor(1.0);
    EXPECT_GE(Backpack(), 4);
}

TEST_F(MiningTest, AWorkerSentToAMinedRockSwingsItsOwnPickaxeUntilItsBackpackIsFull) {
    Load(2);
    RunFor(1.0);  // the player's first unit: the rock is a sand source now
    Sandforge::Deliver& worker = Worker();
    Sandforge::SandTable& rock = Rock();
    worker.Tasks.push_back(Sandforge::Task{rock.PointForDeliver(), 6.0f, Platform::Ref<Sandforge::Table>(&rock),
                                           Sandforge::TableAction::get});
    worker.StatWorking();
    RunFor(8.0);
    EXPECT_EQ(worker.BackpackStack()->CurrentCountStack, worker.BackpackStack()->MaxCountStack);
    EXPECT_GE(worker.BackpackStack()->MaxCountStack, 1);
    EXPECT_EQ(rock.UnitsMined(), 3 + worker.BackpackStack()->CurrentCountStack);
}

}  // namespace
}  // namespace SandforgeTest
