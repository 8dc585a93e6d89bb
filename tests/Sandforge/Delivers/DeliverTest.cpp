// Carriers: walking into station volumes starts wait-then-swap chains; their timing, how
// several chains live side by side, what stops them, the vacuum flag and upgrade values.

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Physics/Collider.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::DeliverType;
using Sandforge::ProductType;
using Sandforge::TableAction;

const glm::vec3 kAway(-20.0f, 0.0f, 0.0f);
const glm::vec3 kAtA(0.0f);                 // inside station A only
const glm::vec3 kAtBoth(0.8f, 0.0f, 0.0f);  // inside A and B

class GivingCarrier : public CountingCarrier {
public:
    void Swap() override {
        CountingCarrier::Swap();
        for (std::size_t i = 0; i < TablesTo.size(); ++i) {
            TablesTo[i]->PutToStack(TablesTo[i]->TypeSwappingProduct(), HandStack());
        }
    }
};

class DeliverTest : public StackFixture {
protected:
    DeliverTest()
        : StackFixture([](Platform::TypeRegistry& registry) {
              registry.RegisterComponent<GivingCarrier, CountingCarrier>("GivingCarrier");
          }),
          a(Station<Sandforge::SwapTable>("A", TableAction::put, ProductType::Ring, 5, glm::vec3(0.0f))),
          b(Station<Sandforge::SwapTable>("B", TableAction::put, ProductType::Ring, 5, glm::vec3(1.6f, 0, 0))),
          carrier(Carrier("Seller", DeliverType::Seller, kAway)) {
        Frames(2);
    }

    void MoveTo(glm::vec3 position) { carrier.transform().SetPosition(position); }
    int SwapsDuring(double seconds) {
        const int before = carrier.swaps;
        RunFor(seconds);
        return carrier.swaps - before;
    }

    Sandforge::SwapTable& a;
    Sandforge::SwapTable& b;
    CountingCarrier& carrier;
};

TEST_F(DeliverTest, LeavingWithinTheWaitNeverSwaps) {
    MoveTo(kAtA);
    RunFor(0.2);
    ASSERT_EQ(carrier.TablesTo.size(), 1u);
    MoveTo(kAway);
    EXPECT_EQ(SwapsDuring(2.0), 0);
    EXPECT_TRUE(carrier.TablesTo.empty());
}

TEST_F(DeliverTest, FirstSwapComesAfterTheWaitPlusOnePeriodThenOncePerPeriod) {
    std::vector<double> swapsAt;
    double enteredAt = -1.0;
    carrier.Lifetime().Add(engine.Physics().OnTriggerEnter(carrier.gameObject(), [&](Platform::Collider&) {
        if (enteredAt < 0.0) enteredAt = Now();
    }));
    MoveTo(kAtA);
    int seen = 0;
    while (Now() < 1.5) {
        Frames(1);
        if (carrier.swaps > seen) swapsAt.push_back(Now());
        seen = carrier.swaps;
    }
    ASSERT_GE(enteredAt, 0.0);
    ASSERT_GE(swapsAt.size(), 3u);
    // The entry frame's own time counts toward the wait, so "about 0.5 s" is 28 to 30 frames.
    EXPECT_NEAR(swapsAt[0] - enteredAt, 0.5, 2.5 * kFrame);
    for (std::size_t i = 1; i < swapsAt.size(); ++i) EXPECT_NEAR(swapsAt[i] - swapsAt[i - 1], 0.2, 1.5 * kFrame);
}

TEST_F(DeliverTest, EachEntryStartsAChainAndLeavingStopsOnlyTheLastOne) {
    MoveTo(kAtA);
    RunFor(0.6);
    EXPECT_EQ(SwapsDuring(1.2), 6);

    MoveTo(kAtBoth);
    RunFor(0.6);
    ASSERT_EQ(carrier.TablesTo.size(), 2u);
    EXPECT_EQ(carrier.TablesTo[0], &a);
    EXPECT_EQ(SwapsDuring(1.2), 12);  // two chains, each on its own period

    MoveTo(kAtA);  // leaves B: the chain started at B's entry stops, A's runs on
    RunFor(0.1);
    ASSERT_EQ(carrier.TablesTo.size(), 1u);
    EXPECT_EQ(SwapsDuring(1.2), 6);

    MoveTo(kAway);
    RunFor(0.1);
    EXPECT_EQ(SwapsDuring(1.0), 0);
}

TEST_F(DeliverTest, DisablingTheCarrierStopsOnlyTheLastChain) {
    MoveTo(kAtA);
    RunFor(0.2);
    MoveTo(kAtBoth);
    RunFor(0.8);
    carrier.SetEnabled(false);
    EXPECT_EQ(SwapsDuring(1.2), 6);
}

TEST_F(DeliverTest, AnotherVolumeOfAKnownStationAddsNothingButStartsAChain) {
    auto& second = *a.gameObject().AddComponent<Platform::BoxCollider>();
    second.SetTrigger(true);
    second.SetCenter(glm::vec3(0.0f, 0.0f, 3.0f));
    second.SetSize(glm::vec3(2.0f, 2.0f, 6.0f));
    MoveTo(glm::vec3(0.0f, 0.0f, 0.8f));  // in both volumes of A
    RunFor(1.0);
    EXPECT_EQ(carrier.TablesTo.size(), 1u);
    EXPECT_EQ(SwapsDuring(1.2), 12);
}

TEST_F(DeliverTest, AVolumeWithoutStationsIsIgnored) {
    Platform::GameObject& zone = Object("Decoration", glm::vec3(-10.0f, 0, 0));
    auto& volume = *zone.AddComponent<Platform::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize(glm::vec3(2.0f));
    MoveTo(glm::vec3(-10.0f, 0, 0));
    EXPECT_EQ(SwapsDuring(1.5), 0);
    EXPECT_TRUE(carrier.TablesTo.empty());
}

TEST_F(DeliverTest, VacuumFlagShortensThePeriodAndLeavingItForgetsTheStations) {
    MoveTo(kAtA);
    RunFor(0.6);
    carrier.InVacuumZone = true;
    Frames(1);  // seen at the next per-frame check
    EXPECT_EQ(SwapsDuring(1.2), 12);

    carrier.InVacuumZone = false;
    Frames(1);
    EXPECT_TRUE(carrier.TablesTo.empty());
    EXPECT_EQ(SwapsDuring(1.2), 0);  // still inside A, but not served until entered anew

    MoveTo(kAway);
    RunFor(0.1);
    MoveTo(kAtA);
    RunFor(0.6);
    EXPECT_EQ(SwapsDuring(1.2), 6);
}

/// A carrier that gives its hand stack to every touched station, one item per station per swap.
TEST_F(DeliverTest, StandingAtAStationHandsOverOneItemPerPeriod) {
    auto& giver = Carrier<GivingCarrier>("Giver", DeliverType::Worker, glm::vec3(-30.0f, 0, 0));
    Frames(1);
    giver.HandStack()->MaxCountStack = 4;
    Fill(*giver.HandStack(), 4, ProductType::Ring);

    giver.transform().SetPosition(kAtA);
    RunFor(0.45);  // still waiting
    EXPECT_EQ(a.Count(), 0);
    RunFor(0.1);
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(giver.HandStack()->CurrentCountStack, 3);
    RunFor(0.8);  // three more periods, and one more with nothing left to give
    EXPECT_EQ(a.Count(), 4);
    EXPECT_EQ(giver.HandStack()->CurrentCountStack, 0);
    EXPECT_EQ(a.gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>()->GetCount(), 4);
}

TEST_F(DeliverTest, UpgradeValuesByKind) {
    auto& buyer = Carrier("Buyer", DeliverType::Buyer, glm::vec3(30, 0, 0));
    auto& courier = Carrier("Courier", DeliverType::Courier, glm::vec3(40, 0, 0));
    buyer.HandStack()->MaxCountStack = 4;
    courier.HandStack()->MaxCountStack = 4;
    Frames(1);
    buyer.UpdateProperty();
    courier.UpdateProperty();
    EXPECT_EQ(buyer.HandStack()->MaxCountStack, 4);
    EXPECT_EQ(buyer.BackpackStack()->MaxCountStack, 0);
    EXPECT_EQ(courier.HandStack()->MaxCountStack, 4);
    EXPECT_EQ(courier.BackpackStack()->MaxCountStack, 99);

    const int sellerHold = data->Level().SellerProperty().holdCount;
    EXPECT_EQ(carrier.HandStack()->MaxCountStack, sellerHold);
    EXPECT_EQ(carrier.BackpackStack()->MaxCountStack, sellerHold);
}

}  // namespace
}  // namespace SandforgeTest
