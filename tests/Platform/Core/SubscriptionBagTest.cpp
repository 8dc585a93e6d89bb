/*
 * Puts frame callbacks, timers, routines and bus subscriptions into bags and checks when each of
 * them stops. A bag and the caller's handle refer to the same subscription, so ending it through
 * either one shows in the other. Clear ends the members and leaves the bag open for more, while
 * Dispose closes it, and whatever is added later ends at once. A component's Lifetime bag closes
 * when its object is destroyed, at the end of that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookRecorder.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Engine;
using Platform::Subscription;
using Platform::SubscriptionBag;

constexpr double kFrame = 1.0 / 60.0;

// Needs steps + 1 passes to finish: each of the first passes stops at a co_await, and one more
// resumes the last wait and returns.
Platform::Routine TakeSteps(int steps) {
    for (int i = 0; i < steps; ++i) co_await Platform::NextFrame{};
}

TEST(SubscriptionBagTest, ClearEndsTheMembersAndKeepsTheBagUsable) {
    Engine engine;
    int ticks = 0;
    SubscriptionBag bag;
    const Subscription first = engine.Ticker().EveryFrame([&] { ++ticks; });
    bag.Add(first);
    engine.Step(kFrame);
    bag.Clear();
    EXPECT_FALSE(first.IsLive());
    EXPECT_EQ(bag.Count(), 0);
    engine.Step(kFrame);
    EXPECT_EQ(ticks, 1);

    const Subscription second = engine.Ticker().EveryFrame([&] { ++ticks; });
    bag.Add(second);
    EXPECT_TRUE(second.IsLive());
    EXPECT_EQ(bag.Count(), 1);
    engine.Step(kFrame);
    EXPECT_EQ(ticks, 2);
}

TEST(SubscriptionBagTest, DisposeEndsTheBagForGood) {
    Engine engine;
    int ticks = 0;
    SubscriptionBag bag;
    const Subscription first = engine.Ticker().EveryFrame([&] { ++ticks; });
    bag.Add(first);
    bag.Dispose();
    EXPECT_FALSE(first.IsLive());
    EXPECT_TRUE(bag.IsDisposed());

    const Subscription late = engine.Ticker().EveryFrame([&] { ++ticks; });
    bag.Add(late);  // disposed at once
    EXPECT_FALSE(late.IsLive());
    EXPECT_EQ(bag.Count(), 0);
    engine.Step(kFrame);
    EXPECT_EQ(ticks, 0);
}

TEST(SubscriptionBagTest, CountHoldsOnlyMembersStillRunning) {
    Engine engine;
    SubscriptionBag bag;
    const Subscription stream = engine.Ticker().EveryFrame([] {});
    bag.Add(stream);
    bag.Add(engine.Ticker().Timer(kFrame, [] {}));
    bag.Add(engine.Ticker().StartRoutine(TakeSteps(2), nullptr));
    EXPECT_EQ(bag.Count(), 3);

    // Disposed through the caller's handle, not through the bag, which still stops counting it.
    stream.Dispose();
    EXPECT_EQ(bag.Count(), 2);
    engine.Step(kFrame);  // the timer fires and is done
    EXPECT_EQ(bag.Count(), 1);
    // Second pass of TakeSteps(2): it is now waiting at its last co_await, so it still counts as
    // running.
    engine.Step(kFrame);
    EXPECT_EQ(bag.Count(), 1);
    engine.Step(kFrame);  // the routine returns
    EXPECT_EQ(bag.Count(), 0);
}

TEST(SubscriptionBagTest, ARoutineHeldInABagIsStartedOnlyWhenTheBagIsEmpty) {
    Engine engine;
    SubscriptionBag running;
    int starts = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // Count falls to 0 once the routine has returned, so no separate flag is needed. The
        // starts come in frames 0, 4 and 8.
        if (running.Count() == 0) {
            running.Add(engine.Ticker().StartRoutine(TakeSteps(3), nullptr));
            ++starts;
        }
        engine.Step(kFrame);
    }
    EXPECT_EQ(starts, 3);  // four frames per run: three steps, then the step that returns
}

TEST(SubscriptionBagTest, AComponentsLifetimeEndsWhenItsObjectIsDestroyed) {
    Engine engine;
    std::vector<std::string> log;
    Platform::GameObject& object = engine.ActiveScene().CreateObject("Owner");
    auto* owner = object.AddComponent<HookRecorder>("Owner", &log);
    int ticks = 0;
    int messages = 0;
    const Subscription stream = engine.Ticker().EveryFrame([&] { ++ticks; });
    owner->Lifetime().Add(stream);
    owner->Lifetime().Add(engine.Bus().Subscribe<int>([&](const int&) { ++messages; }));

    engine.Step(kFrame);
    engine.Destroy(object);
    engine.Step(kFrame);  // still running during the frame of the destruction
    EXPECT_FALSE(stream.IsLive());
    engine.Step(kFrame);
    // No handle to the bus subscription was kept, so publishing after the destruction is how its
    // end is seen.
    engine.Bus().Publish(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(messages, 0);
}

}  // namespace
