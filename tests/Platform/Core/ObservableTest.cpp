// The two ways to watch an observable value: pushed on every write (Subscribe) and polled
// once per frame (FrameTicker::Observe).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Platform/Core/ObservableBool.h"
#include "Platform/Core/ObservableCell.h"
#include "Platform/Core/ObservableInt.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Engine;
using Platform::ObservableBool;
using Platform::ObservableInt;
using Platform::Subscription;

// Each engine.Step(kFrame) is one frame and so one reading by every live polled watch; none of the
// checks here depend on how long the frame is.
constexpr double kFrame = 1.0 / 60.0;

/// "<who><value>", the entry a listener leaves in a log.
std::string Said(const char* who, int value) {
    std::string entry = who;
    entry += std::to_string(value);
    return entry;
}

TEST(ObservablePushTest, SubscribeDeliversTheCurrentValueThenEveryChange) {
    ObservableInt value(5);
    std::vector<int> heard;
    // The returned handle is dropped and the listener still hears the later writes, so letting go
    // of a Subscription does not end it.
    value.Cell().Subscribe([&](int v) { heard.push_back(v); });
    EXPECT_EQ(heard, (std::vector<int>{5}));

    value = 5;  // the same value notifies nobody
    value = 6;
    value.SetValue(7);
    // Going back to 6 is a change from 7, so 6 is heard a second time: a write is compared with
    // the value held now, not with values heard before.
    value = 6;
    EXPECT_EQ(heard, (std::vector<int>{5, 6, 7, 6}));
    EXPECT_EQ(value.Value(), 6);
}

TEST(ObservablePushTest, BoolDeliversOnlyRealChanges) {
    ObservableBool flag;
    std::vector<bool> heard;
    // The listener takes an int even for a bool, hence v != 0. Subscribing already delivers the
    // default false, the first entry expected below.
    const Subscription subscription = flag.Cell().Subscribe([&](int v) { heard.push_back(v != 0); });
    flag = false;
    flag = true;
    flag = true;
    flag.SetValue(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));

    subscription.Dispose();
    flag = true;
    EXPECT_EQ(heard.size(), 3u);
}

TEST(ObservablePushTest, ListenersMaySubscribeAndUnsubscribeWhileAChangeIsDelivered) {
    ObservableInt value(0);
    std::vector<std::string> heard;
    Subscription once;
    Subscription second;
    Subscription late;
    // Subscribe calls the listener with 0 before it returns, when once is still an empty handle.
    // Disposing only at 1 means the handle has been assigned by then.
    once = value.Cell().Subscribe([&](int v) {
        heard.push_back(Said("once", v));
        if (v == 1) once.Dispose();
    });
    value.Cell().Subscribe([&](int v) {
        heard.push_back(Said("first", v));
        // Without this guard the call with 0, made from inside Subscribe, would already add the
        // late listener, and the write of 2 would add another.
        if (v != 1) return;
        second.Dispose();  // its turn in this delivery has not come yet
        late = value.Cell().Subscribe([&](int w) { heard.push_back(Said("late", w)); });
    });
    second = value.Cell().Subscribe([&](int v) { heard.push_back(Said("second", v)); });
    // Drops the three deliveries made on subscribing (once0, first0, second0) so that the log
    // holds only what the writes cause.
    heard.clear();

    // Listeners run in the order they subscribed. The first entry ends itself, the next one
    // disposes second before its turn and adds late, which hears 1 inside its own Subscribe call.
    value = 1;
    // The late listener hears the current value when it subscribes, and not again from
    // the delivery that was under way.
    EXPECT_EQ(heard, (std::vector<std::string>{"once1", "first1", "late1"}));
    value = 2;
    EXPECT_EQ(heard, (std::vector<std::string>{"once1", "first1", "late1", "first2", "late2"}));
    EXPECT_FALSE(once.IsLive());
    EXPECT_FALSE(second.IsLive());
}

TEST(ObservablePollTest, ReadsOncePerFrameAndMissesAChangeAndChangeBack) {
    Engine engine;
    ObservableInt value(3);
    std::vector<int> heard;
    engine.Ticker().Observe(value, [&](int v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());  // nothing until the frame reads it

    engine.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<int>{3}));  // the first reading delivers whatever it is
    engine.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<int>{3}));

    // The watch compares its reading with the last one it delivered. Going 3, 4, 3 between two
    // frames leaves 3 against 3, so nothing is heard.
    value = 4;
    value = 3;
    engine.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<int>{3}));

    value = 8;
    value = 9;
    engine.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<int>{3, 9}));  // only the value at the reading
}

TEST(ObservablePollTest, BoolWatchDeliversFalseFirstThenChanges) {
    Engine engine;
    ObservableBool flag;
    std::vector<bool> heard;
    engine.Ticker().Observe(flag, [&](bool v) { heard.push_back(v); });
    engine.Step(kFrame);
    flag = true;
    engine.Step(kFrame);
    // A frame without a write in between: true was delivered by the frame before and must not be
    // delivered again.
    engine.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(ObservablePollTest, WatchesMayBeMadeAndDisposedWhileWatchesDeliver) {
    Engine engine;
    ObservableInt a(1);
    ObservableInt b(1);
    ObservableInt c(0);
    std::vector<std::string> heard;
    Subscription watchB;
    // The watch on a is made before the one on b, and a pass visits them in that order. That is
    // what lets this callback stop b before b is read.
    engine.Ticker().Observe(a, [&](int v) {
        heard.push_back(Said("a", v));
        // The callback also runs for 1 and 3. Without the guard, b would be cut off in the first
        // frame and a second watch on c would appear in the last one.
        if (v != 2) return;
        watchB.Dispose();  // later in this same pass
        engine.Ticker().Observe(c, [&](int w) { heard.push_back(Said("late", w)); });
    });
    watchB = engine.Ticker().Observe(b, [&](int v) { heard.push_back(Said("b", v)); });

    engine.Step(kFrame);
    a = 2;
    // b changes before the same step as a, so a missing "b2" shows that the disposed watch was
    // skipped in the pass under way.
    b = 2;
    engine.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
    engine.Step(kFrame);  // the watch made during the last pass reads first now
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "late0"}));
    c = 5;
    a = 3;
    engine.Step(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "late0", "a3", "late5"}));
}

TEST(ObservablePollTest, WatchOutlivesTheValueItWatches) {
    Engine engine;
    auto value = std::make_unique<ObservableInt>(1);
    int calls = 0;
    engine.Ticker().Observe(*value, [&](int) { ++calls; });
    engine.Step(kFrame);
    // The watch was given a reference to this object and is never disposed. The two steps that
    // follow must neither fail nor call the listener again, so calls stays at the one first
    // reading.
    value.reset();  // the owner of the value goes first
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(calls, 1);
}

// Watches made and disposed in any order, with values changing between frames, against a
// model of what each live watch must hear.
TEST(ObservablePollTest, ManyWatchesComingAndGoingEachHearTheirOwnValue) {
    Engine engine;
    constexpr int kValues = 8;
    std::vector<std::unique_ptr<ObservableInt>> values;
    values.reserve(kValues);
    for (int i = 0; i < kValues; ++i) values.push_back(std::make_unique<ObservableInt>(i));

    // One watch with what it really heard next to what the model says it should have heard. While
    // fresh is true, last means nothing, because the first reading is delivered whatever it is.
    struct Watch {
        Subscription subscription;
        int valueIndex;
        std::vector<int> heard;
        std::vector<int> expected;
        bool fresh = true;
        int last = 0;
    };
    // The unique_ptr keeps each Watch at one address, which the callback's raw pointer relies on.
    // The keys only ever grow, so iteration follows the order of creation.
    std::map<int, std::unique_ptr<Watch>> watches;
    // A fixed seed repeats the same actions on every run, so a failing round can be reproduced.
    std::mt19937 random(7);
    int nextId = 0;
    for (int round = 0; round < 300; ++round) {
        const int action = static_cast<int>(random() % 4);
        // Below three watches a new one is added whatever was drawn, so the dispose branch never
        // takes a remainder by zero from an empty map.
        if (action == 0 || watches.size() < 3) {
            auto watch = std::make_unique<Watch>();
            watch->valueIndex = static_cast<int>(random() % kValues);
            Watch* raw = watch.get();
            watch->subscription = engine.Ticker().Observe(*values[static_cast<std::size_t>(raw->valueIndex)],
                                                          [raw](int v) { raw->heard.push_back(v); });
            watches[nextId++] = std::move(watch);
        } else if (action == 1) {
            auto it = watches.begin();
            std::advance(it, static_cast<long>(random() % watches.size()));
            // Must come before the erase: the callback writes through a raw pointer to this Watch,
            // which the erase frees.
            it->second->subscription.Dispose();
            EXPECT_EQ(it->second->heard, it->second->expected);
            watches.erase(it);
        } else {
            // Makes 0 to 2 writes of 0 to 3, a range small enough that writing the same value
            // again and changing back within one frame both come up.
            const int count = static_cast<int>(random() % 3);
            for (int i = 0; i < count; ++i) {
                *values[random() % kValues] = static_cast<int>(random() % 4);
            }
        }
        engine.Step(kFrame);
        for (auto& [id, watch] : watches) {
            const int now = values[static_cast<std::size_t>(watch->valueIndex)]->Value();
            // Same rule as the polled watch: deliver the first reading, then only differences. A
            // watch added in this round was made outside a pass, so the step above has already
            // read it.
            if (watch->fresh || now != watch->last) watch->expected.push_back(now);
            watch->fresh = false;
            watch->last = now;
            ASSERT_EQ(watch->heard, watch->expected) << "watch " << id << " in round " << round;
        }
    }
}

}  // namespace
