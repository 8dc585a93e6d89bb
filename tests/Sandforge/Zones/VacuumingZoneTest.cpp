// Vacuum zones: only a carrier entering with empty hands vacuums, until it leaves; what it
// then carries or empties inside changes nothing; standing at a station inside, it swaps
// twice as often.

#include <gtest/gtest.h>

#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"
#include "Sandforge/Zones/VacuumingZone.h"

namespace SandforgeTest {
namespace {

using Sandforge::DeliverType;

const glm::vec3 kOutside(-20.0f, 0.0f, 0.0f);
const glm::vec3 kInside(10.0f, 0.0f, 0.0f);

class VacuumingZoneTest : public StackFixture {
protected:
    VacuumingZoneTest() : carrier(Carrier("Worker", DeliverType::Worker, kOutside)) {
        Platform::GameObject& zone = Object("Zone", kInside);
        zone.AddComponent<Sandforge::VacuumingZone>();
        auto& volume = *zone.AddComponent<Platform::BoxCollider>();
        volume.SetTrigger(true);
        volume.SetSize(glm::vec3(3.0f));
        Frames(2);
    }

    void MoveTo(glm::vec3 position) {
        carrier.transform().SetPosition(position);
        RunFor(0.1);
    }
    bool Vacuuming() const { return carrier.InVacuumZone; }

    CountingCarrier& carrier;
};

TEST_F(VacuumingZoneTest, EmptyHandsVacuumUntilLeavingWhateverIsTakenInside) {
    MoveTo(kInside);
    EXPECT_TRUE(Vacuuming());
    carrier.HandStack()->CurrentCountStack = 2;
    RunFor(0.2);
    EXPECT_TRUE(Vacuuming());
    MoveTo(kOutside);
    EXPECT_FALSE(Vacuuming());
}

TEST_F(VacuumingZoneTest, FullHandsNeverVacuumUntilEnteringAgainEmpty) {
    carrier.HandStack()->CurrentCountStack = 1;
    MoveTo(kInside);
    EXPECT_FALSE(Vacuuming());
    carrier.HandStack()->CurrentCountStack = 0;
    RunFor(0.2);
    EXPECT_FALSE(Vacuuming());
    MoveTo(kOutside);
    MoveTo(kInside);
    EXPECT_TRUE(Vacuuming());
}

TEST_F(VacuumingZoneTest, AStationInsideTheZoneIsServedTwiceAsOften) {
    Station<Sandforge::SwapTable>("Hopper", Sandforge::TableAction::put, Sandforge::ProductType::Sand, 20, kInside);
    Frames(1);
    MoveTo(kInside);
    ASSERT_TRUE(Vacuuming());
    RunFor(1.0);  // the wait and the first periods
    const int before = carrier.swaps;
    RunFor(2.0);
    EXPECT_NEAR(carrier.swaps - before, 20, 1);  // every 0.1 s instead of every 0.2 s
}

}  // namespace
}  // namespace SandforgeTest
