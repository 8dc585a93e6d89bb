// Timers and repeats in game time, the every-frame and after-frame streams, and the order
// of one frame's phases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookRecorder.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Routine.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Engine;
using Platform::Subscription;

constexpr double kFrame = 1.0 / 60.0;

void Steps(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
}

// The expected frame is the start frame plus seconds * 60 / time scale, rounded up and at least
// one frame: half a second made after 10 frames gives 10 + 30 = 40.
TEST(TimerTest, FiresOnceOnTheFrameItsGameTimeHasPassed) {
    struct Case {
        double seconds;
        float timeScale;
        long startFrame;     // frames run before the timer is made
        long expectedFrame;  // 0: never
    };
    const Case cases[] = {
        {1.0, 1.0f, 0, 60},                         // not 61: summed frame steps land on 1 s exactly
        {1.0, 2.0f, 0, 30},                         // game time runs twice as fast
        {1.0, 0.5f, 0, 120},    {1.0, 0.0f, 0, 0},  // paused game: never
        {0.5, 1.0f, 10, 40},                        // counted from when it was made
        {kFrame, 1.0f, 0, 1},   {0.0, 1.0f, 5, 6},  // the next frame
        {0.11, 1.0f, 0, 7},                         // 6.6 frames: the first frame past it
        {100.0, 1.0f, 0, 6000},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.GetTime().SetTimeScale(c.timeScale);
        Steps(engine, static_cast<int>(c.startFrame));
        std::vector<long> fired;
        // The returned subscription is dropped here and the timer still has to fire: letting go of
        // the handle does not cancel it.
        engine.Ticker().Timer(c.seconds, [&] { fired.push_back(engine.GetTime().FrameCount()); });
        // Outlasts the longest case, 6000 frames, and in the others leaves time for a wrong second
        // firing to show.
        Steps(engine, 6100);
        const std::vector<long> expected = c.expectedFrame > 0 ? std::vector<long>{c.expectedFrame}
                                                               : std::vector<long>{};
        EXPECT_EQ(fired, expected) << c.seconds << " s at time scale " << c.timeScale;
    }
}

TEST(TimerTest, ADisposedTimerNeverFires) {
    Engine engine;
    int fired = 0;
    const Subscription timer = engine.Ticker().Timer(0.1, [&] { ++fired; });
    // Half of the timer's six frames; the ten after the disposal run well past the moment it was
    // due.
    Steps(engine, 3);
    timer.Dispose();
    Steps(engine, 10);
    EXPECT_EQ(fired, 0);
}

TEST(TimerTest, ATimerMadeByAFiringWaitsForALaterFrame) {
    Engine engine;
    std::vector<long> fired;
    engine.Ticker().Timer(0.0, [&] {
        fired.push_back(engine.GetTime().FrameCount());
        // Made during frame 1 with no time to wait, it still fires in frame 2. Otherwise a timer
        // that renews itself could keep one frame from ever ending.
        engine.Ticker().Timer(0.0, [&] { fired.push_back(engine.GetTime().FrameCount()); });
    });
    Steps(engine, 3);
    EXPECT_EQ(fired, (std::vector<long>{1, 2}));
}

TEST(RepeatTest, RestartsAfterEachFiringSoEveryPeriodIsAWholeNumberOfFrames) {
    struct Case {
        double seconds;
        float timeScale;
        std::vector<long> expectedFrames;
    };
    // At double speed half a second of game time takes 15 frames. In the last case the firing
    // after frame 84 would come at 91, just beyond the 90 frames run.
    const Case cases[] = {
        {0.5, 1.0f, {30, 60, 90}},
        {0.5, 2.0f, {15, 30, 45, 60, 75, 90}},
        // 6.6 frames: each period starts at the firing, so every gap is 7 frames (a
        // timer reduced by its period would drift to 20 on the third firing).
        {0.11, 1.0f, {7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84}},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.GetTime().SetTimeScale(c.timeScale);
        std::vector<std::string> log;
        // A repeat is tied to a component; this one serves only as the owner, and its log is not
        // read.
        auto* owner = engine.ActiveScene().CreateObject("Owner").AddComponent<HookRecorder>("Owner", &log);
        std::vector<long> fired;
        engine.Ticker().Repeat(c.seconds, *owner, [&] { fired.push_back(engine.GetTime().FrameCount()); });
        Steps(engine, 90);
        EXPECT_EQ(fired, c.expectedFrames) << c.seconds << " s at time scale " << c.timeScale;
    }
}

TEST(RepeatTest, StopsForGoodOnceItsOwnerIsSwitchedOff) {
    enum class SwitchOff { DisableComponent, DeactivateObject, DeactivateParent, Destroy };
    for (const SwitchOff how :
         {SwitchOff::DisableComponent, SwitchOff::DeactivateObject, SwitchOff::DeactivateParent, SwitchOff::Destroy}) {
        Engine engine;
        std::vector<std::string> log;
        Platform::GameObject& parent = engine.ActiveScene().CreateObject("Parent");
        Platform::GameObject& object = engine.ActiveScene().CreateObject("Owner", &parent);
        auto* owner = object.AddComponent<HookRecorder>("Owner", &log);
        int fired = 0;
        const Subscription repeat = engine.Ticker().Repeat(0.25, *owner, [&] { ++fired; });
        // A quarter second is 15 frames, so 35 frames hold the firings at 15 and 30, and the next
        // would come at 45.
        Steps(engine, 35);
        ASSERT_EQ(fired, 2);

        switch (how) {
            case SwitchOff::DisableComponent: owner->SetEnabled(false); break;
            case SwitchOff::DeactivateObject: object.SetActive(false); break;
            case SwitchOff::DeactivateParent: parent.SetActive(false); break;
            // The object goes at the end of the next frame, so `owner` and `object` must not be
            // used after that; the switching back below leaves this case out.
            case SwitchOff::Destroy: engine.Destroy(object); break;
        }
        // Ends at frame 40, before the firing due at 45. The repeat therefore has to notice the
        // gap itself, not only check its owner at the moment of firing.
        Steps(engine, 5);
        if (how == SwitchOff::DisableComponent) owner->SetEnabled(true);
        if (how == SwitchOff::DeactivateObject) object.SetActive(true);
        if (how == SwitchOff::DeactivateParent) parent.SetActive(true);
        // Sixty frames would hold several more firings if switching the owner back on revived the
        // repeat.
        Steps(engine, 60);
        EXPECT_EQ(fired, 2) << "switch-off case " << static_cast<int>(how);
        EXPECT_FALSE(repeat.IsLive()) << "switch-off case " << static_cast<int>(how);
    }
}

TEST(RepeatTest, DisposingItFromItsOwnCallbackStopsIt) {
    Engine engine;
    std::vector<std::string> log;
    auto* owner = engine.ActiveScene().CreateObject("Owner").AddComponent<HookRecorder>("Owner", &log);
    int fired = 0;
    // Declared before it is assigned because the callback captures it by reference; the first
    // firing comes in Steps, when the assignment is done.
    Subscription repeat;
    repeat = engine.Ticker().Repeat(kFrame, *owner, [&] {
        if (++fired == 3) repeat.Dispose();
    });
    Steps(engine, 10);
    EXPECT_EQ(fired, 3);
}

// Records LateUpdate, which HookRecorder does not, and writes bare hook names. Awake and OnEnable
// are left out: they run when the component is added, before the frame under test.
class LatePhaseRecorder : public Platform::Component {
public:
    explicit LatePhaseRecorder(std::vector<std::string>* log) : log_(log) {}
    void Start() override { log_->push_back("Start"); }
    void Update() override { log_->push_back("Update"); }
    void LateUpdate() override { log_->push_back("LateUpdate"); }
    void OnDisable() override { log_->push_back("OnDisable"); }
    void OnDestroy() override { log_->push_back("OnDestroy"); }

private:
    std::vector<std::string>* log_;
};

// The co_return makes this a coroutine. Its line is expected in the routine phase of the Step, not
// at the call that creates it, and it ends without ever waiting.
Platform::Routine LogStep(std::vector<std::string>* log) {
    log->push_back("Routine");
    co_return;
}

TEST(FrameTest, RunsItsPhasesInTheDocumentedOrder) {
    Engine engine;
    std::vector<std::string> log;
    Platform::GameObject& object = engine.ActiveScene().CreateObject("Object");
    object.AddComponent<LatePhaseRecorder>(&log);
    Platform::ObservableInt value(1);
    Platform::FrameTicker& ticker = engine.Ticker();
    // The callbacks are registered in an order unlike the expected one, so the order of
    // registration cannot produce the right log by chance.
    ticker.AfterFrame([&] {
        log.push_back("AfterFrame");
        engine.Destroy(object);
    });
    ticker.StartRoutine(LogStep(&log), nullptr);
    ticker.Timer(0.0, [&] { log.push_back("Timer"); });
    // The value never changes in this test, yet the callback is expected in the first frame: an
    // observer is also told the initial value.
    ticker.Observe(value, [&](int) { log.push_back("Observe"); });
    ticker.EveryFrame([&] { log.push_back("EveryFrame"); });

    // The function passed to Step runs after the AfterFrame callbacks but before the destruction
    // they asked for, so a destroyed object is still there when its last frame is drawn.
    engine.Step(kFrame, [&] { log.push_back("Draw"); });
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Update", "EveryFrame", "Observe", "Timer", "Routine",
                                             "LateUpdate", "AfterFrame", "Draw", "OnDisable", "OnDestroy"}));
}

TEST(FrameTest, EveryFrameAndAfterFrameStreamsRunOncePerFrameUntilDisposed) {
    Engine engine;
    std::vector<long> every;
    std::vector<long> after;
    const Subscription everyFrame = engine.Ticker().EveryFrame([&] { every.push_back(engine.GetTime().FrameCount()); });
    engine.Ticker().AfterFrame([&] { after.push_back(engine.GetTime().FrameCount()); });
    Steps(engine, 2);
    // Disposed between frames, so frame 3 must be missing from `every`, while the AfterFrame
    // stream, whose handle was not kept, goes on.
    everyFrame.Dispose();
    engine.Step(kFrame);
    EXPECT_EQ(every, (std::vector<long>{1, 2}));
    EXPECT_EQ(after, (std::vector<long>{1, 2, 3}));
}

}  // namespace
