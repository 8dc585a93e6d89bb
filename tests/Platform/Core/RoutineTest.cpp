// Step-per-frame routines: when the first step comes, one step per frame, and the ways a
// routine ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookRecorder.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Routine.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Engine;
using Platform::NextFrame;
using Platform::Routine;
using Platform::Subscription;

constexpr double kFrame = 1.0 / 60.0;

/// Writes the frame number of each of its steps, `steps` times, then returns.
Routine RecordFrames(Engine* engine, std::vector<long>* frames, int steps) {
    for (int i = 0; i < steps; ++i) {
        frames->push_back(engine->GetTime().FrameCount());
        co_await NextFrame{};
    }
}

Routine StopSelf(Subscription* handle, std::vector<std::string>* log) {
    log->push_back("step 1");
    co_await NextFrame{};
    handle->Dispose();
    log->push_back("rest of step 2");  // the step in progress runs to its suspension
    co_await NextFrame{};
    log->push_back("step 3");
}

/// Starts another routine during its own step.
Routine StartOther(Engine* engine, std::vector<long>* frames, bool stepNow) {
    engine->Ticker().StartRoutine(RecordFrames(engine, frames, 2), nullptr, stepNow);
    co_return;
}

/// Disposes `target` in its own step number `step`.
Routine StopOnStep(Subscription* target, int step) {
    for (int i = 1; i < step; ++i) co_await NextFrame{};
    target->Dispose();
}

Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame{};
    }
}

void Steps(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
}

TEST(RoutineTest, TakesItsFirstStepOnTheNextPassThenOneStepPerFrame) {
    Engine engine;
    std::vector<long> frames;
    const Subscription handle = engine.Ticker().StartRoutine(RecordFrames(&engine, &frames, 3), nullptr);
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(handle.IsLive());

    Steps(engine, 3);
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
    EXPECT_TRUE(handle.IsLive());  // waiting after its last step
    engine.Step(kFrame);
    EXPECT_FALSE(handle.IsLive());
    EXPECT_EQ(engine.Ticker().Routines().RunningCount(), 0);
}

TEST(RoutineTest, StepNowTakesTheFirstStepInsideTheCall) {
    Engine engine;
    std::vector<long> frames;
    engine.Ticker().StartRoutine(RecordFrames(&engine, &frames, 2), nullptr, true);
    EXPECT_EQ(frames, (std::vector<long>{0}));
    Steps(engine, 2);
    EXPECT_EQ(frames, (std::vector<long>{0, 1}));
}

TEST(RoutineTest, ARoutineStartedByARoutineWaitsForTheNextPass) {
    for (const bool stepNow : {false, true}) {
        Engine engine;
        std::vector<long> frames;
        engine.Ticker().StartRoutine(StartOther(&engine, &frames, stepNow), nullptr);
        Steps(engine, 3);
        // A pass is under way, so even stepNow waits: a pass resumes each routine once.
        EXPECT_EQ(frames, (std::vector<long>{2, 3})) << "stepNow " << stepNow;
    }
}

TEST(RoutineTest, ARoutineStartedInUpdateStepsInTheSameFrame) {
    Engine engine;
    std::vector<std::string> log;
    std::vector<long> frames;
    auto* starter = engine.ActiveScene().CreateObject("Starter").AddComponent<HookRecorder>("Starter", &log);
    starter->onUpdate = [&] {
        if (engine.GetTime().FrameCount() == 2)
            engine.Ticker().StartRoutine(RecordFrames(&engine, &frames, 2), nullptr);
    };
    Steps(engine, 4);
    EXPECT_EQ(frames, (std::vector<long>{2, 3}));  // the routines run after the updates
}

TEST(RoutineTest, DisposingTheHandleStopsIt) {
    Engine engine;
    int steps = 0;
    const Subscription handle = engine.Ticker().StartRoutine(Forever(&steps), nullptr);
    Steps(engine, 2);
    handle.Dispose();
    EXPECT_FALSE(handle.IsLive());
    Steps(engine, 2);
    EXPECT_EQ(steps, 2);
    handle.Dispose();  // twice is harmless
}

TEST(RoutineTest, ARoutineMayStopItselfThroughItsHandle) {
    Engine engine;
    std::vector<std::string> log;
    Subscription handle;
    handle = engine.Ticker().StartRoutine(StopSelf(&handle, &log), nullptr);
    Steps(engine, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"step 1", "rest of step 2"}));
    EXPECT_FALSE(handle.IsLive());
}

TEST(RoutineTest, StoppingALaterRoutineDuringAPassSkipsItsStep) {
    Engine engine;
    int steps = 0;
    Subscription victim;
    engine.Ticker().StartRoutine(StopOnStep(&victim, 3), nullptr);
    victim = engine.Ticker().StartRoutine(Forever(&steps), nullptr);
    Steps(engine, 5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(victim.IsLive());
}

TEST(RoutineTest, DestroyingTheOwnerEndsIt) {
    Engine engine;
    Platform::GameObject& owner = engine.ActiveScene().CreateObject("Owner");
    Platform::GameObject& child = engine.ActiveScene().CreateObject("Child", &owner);
    int ownSteps = 0;
    int childSteps = 0;
    int freeSteps = 0;
    const Subscription own = engine.Ticker().StartRoutine(Forever(&ownSteps), &owner);
    const Subscription ofChild = engine.Ticker().StartRoutine(Forever(&childSteps), &child);
    engine.Ticker().StartRoutine(Forever(&freeSteps), nullptr);
    Steps(engine, 2);
    engine.Destroy(owner);
    Steps(engine, 3);
    EXPECT_EQ(ownSteps, 3);  // its last step is in the frame at whose end the owner goes
    EXPECT_EQ(childSteps, 3);
    EXPECT_EQ(freeSteps, 5);
    EXPECT_FALSE(own.IsLive());
    EXPECT_FALSE(ofChild.IsLive());
}

}  // namespace
