// Station watchers: a request only once the station's count has stayed the same for a
// whole period, and the NotFill threshold drawn afresh at every such check.

#include <gtest/gtest.h>

#include <map>

#include "Sandforge/Core/NotifyController/MessageTask.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"
#include "Sandforge/Tasks/FollowTask.h"

namespace SandforgeTest {
namespace {

using Sandforge::Condition;
using Sandforge::FollowTask;
using Sandforge::ProductType;
using Sandforge::SwapTable;
using Sandforge::TableAction;

// Counts the requests each watcher publishes on the engine's bus. A test builds a station,
// attaches a watcher with Watch, steps a frame, fills the pile and then reads the counts after
// whole periods.
class FollowTaskTest : public StackFixture {
protected:
    FollowTaskTest() {
        requests_ = engine.Bus().Subscribe<Sandforge::MessageTask>([this](const Sandforge::MessageTask& m) {
            ++requests[m.Sender()];
            lastAction = m.Action();
        });
    }
    // The handler captures `this`, so it leaves the bus before the counters and the engine are
    // destroyed.
    ~FollowTaskTest() override { requests_.Dispose(); }

    // The watcher sits on the station's own object, and its fields are written before the next
    // frame runs.
    FollowTask& Watch(SwapTable& table, Condition condition, double delay) {
        auto& watcher = *table.gameObject().AddComponent<FollowTask>();
        SetField(watcher, "_table", Platform::Ref<Sandforge::Table>(&table));
        SetField(watcher, "_condition", condition);
        SetField(watcher, "_delay", delay);
        return watcher;
    }
    // Station puts the pile on a child object, hence the search through children.
    Sandforge::VerticalStackPlace& PileOf(SwapTable& table) {
        return *table.gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>();
    }

    // Keyed by sender; reading a watcher that never asked inserts it with 0, so the checks need no
    // lookup first.
    std::map<const FollowTask*, int> requests;
    TableAction lastAction = TableAction::nothing;

private:
    Platform::Subscription requests_;
};

TEST_F(FollowTaskTest, AsksOnlyOnceTheCountHasSettledForAWholePeriod) {
    auto& table = Station<SwapTable>("Exit", TableAction::get, ProductType::Ring, 10);
    FollowTask& watcher = Watch(table, Condition::Both, 1.0);
    Frames(1);
    Fill(PileOf(table), 2, ProductType::Ring);

    RunFor(1.0);  // first check: 2 differs from the initial 0
    EXPECT_EQ(requests[&watcher], 0);
    RunFor(1.0);  // unchanged since: asks, with the station's own action
    EXPECT_EQ(requests[&watcher], 1);
    EXPECT_EQ(lastAction, TableAction::get);

    // The count goes from 2 to 3, so the next check only notes the change and the one after it
    // asks.
    PileOf(table).PutObject(&Item(ProductType::Ring));
    RunFor(1.0);
    EXPECT_EQ(requests[&watcher], 1);
    RunFor(1.0);
    EXPECT_EQ(requests[&watcher], 2);

    // A served station, or one where carriers do nothing, is left alone.
    table.isDeliverOnWay = true;
    // Two periods pass with the count steady at 3, which would bring two more requests if the
    // station were not already served.
    RunFor(2.0);
    EXPECT_EQ(requests[&watcher], 2);
    // Cleared first, so that the `nothing` action alone accounts for the silence that follows.
    table.isDeliverOnWay = false;
    SetField(table, "_actionForAI", TableAction::nothing);
    RunFor(2.0);
    EXPECT_EQ(requests[&watcher], 2);
}

TEST_F(FollowTaskTest, NotEmptyAsksForAnEmptyStationOnly) {
    auto& empty = Station<SwapTable>("Factory", TableAction::put, ProductType::Sand, 10);
    auto& stocked = Station<SwapTable>("Factory2", TableAction::put, ProductType::Sand, 10, glm::vec3(5, 0, 0));
    FollowTask& onEmpty = Watch(empty, Condition::NotEmpty, 1.0);
    FollowTask& onStocked = Watch(stocked, Condition::NotEmpty, 1.0);
    Frames(1);
    Fill(PileOf(stocked), 1, ProductType::Sand);
    RunFor(3.0);
    EXPECT_EQ(requests[&onEmpty], 3);  // 0 equals the initial last value: asks from the first check
    // One item stays put for several checks, so the count is settled; it is the condition that
    // holds the request back.
    EXPECT_EQ(requests[&onStocked], 0);
}

TEST_F(FollowTaskTest, NotFillThresholdIsDrawnBelowTheCapacityAtEveryCheck) {
    constexpr int kChecks = 600;
    const int counts[] = {6, 7, 8, 9, 10};
    std::map<int, FollowTask*> watchers;
    for (int count : counts) {
        // Stations stand 4 units apart, so their 2-unit trigger volumes do not overlap.
        auto& table = Station<SwapTable>("Sell" + std::to_string(count), TableAction::get, ProductType::Ring, 10,
                                         glm::vec3(static_cast<float>(count) * 4.0f, 0, 0));
        watchers[count] = &Watch(table, Condition::NotFill, 3 * kFrame);
        Frames(1);
        Fill(PileOf(table), count, ProductType::Ring);
    }
    Frames(4);  // every watcher has seen its count once
    // Earlier watchers were already running while later stations were being filled, so their
    // requests from the setup are dropped here.
    requests.clear();
    for (int i = 0; i < kChecks * 3; ++i) Frames(1);

    EXPECT_EQ(requests[watchers[6]], 0);
    // The expected shares fit three equally likely thresholds: 6 items pass none, 7 pass one
    // (about 200 of 600 checks), 8 pass two (about 400), and 9 or 10 pass all three. The standard
    // deviation at one third or two thirds is about 11.5, so a margin of 60 is over five of them.
    EXPECT_NEAR(requests[watchers[7]], kChecks / 3.0, 60);
    EXPECT_NEAR(requests[watchers[8]], 2.0 * kChecks / 3.0, 60);
    // No chance is involved from 9 items up; the margin of 2 only allows for where the checks fall
    // at the ends of the run.
    EXPECT_NEAR(requests[watchers[9]], kChecks, 2);
    EXPECT_NEAR(requests[watchers[10]], kChecks, 2);
}

}  // namespace
}  // namespace SandforgeTest
