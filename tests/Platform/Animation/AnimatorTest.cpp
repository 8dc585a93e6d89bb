/*
 * Runs Animator components inside a real Engine, stepped at 60 frames a second, and checks which
 * state is current and how often clip events arrive. Most tests build a state machine, step once
 * so that it starts, set parameters by hash, and then let Run advance the time. Events name an
 * operation as text; SwingCounter publishes its methods under such names and counts the calls. The
 * timing checks rest on whole frames, and the frame that enters a state does not yet advance its
 * clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Scene/TypeRegistry.h"
#include "TestTypes.h"

namespace {

using Platform::AnimationClip;
using Platform::AnimationEvent;
using Platform::Animator;
using Platform::AnimatorConditionMode;
using Platform::AnimatorState;
using Platform::AnimatorTransition;
using Platform::GameObject;

constexpr double kFrame = 1.0 / 60.0;
// Transitions hold parameter names as text while the setters take hashes, so these strings must
// match the names in the state machines letter for letter.
constexpr int kHit = Animator::StringToHash("Hit");
constexpr int kHold = Animator::StringToHash("Hold");
constexpr int kSpeed = Animator::StringToHash("Speed");

/// Counts the animation events it receives, as the pickaxe's impact does.
class SwingCounter : public Platform::Component {
public:
    void Impact() { ++impacts; }
    void Step() { ++steps; }
    int impacts = 0;
    int steps = 0;
    static void Describe(Platform::TypeBuilder<SwingCounter>& b) {
        // The text here is what a clip event is matched against; renaming it without the events
        // would leave the counters at zero.
        b.Method("Impact", &SwingCounter::Impact).Method("Step", &SwingCounter::Step);
    }
};

/// A second base in front of the counter, so the registered owner pointer must be adjusted.
struct Padding {
    virtual ~Padding() = default;
    // Four doubles in the first base put the SwingCounter part of DerivedCounter at a non-zero
    // offset. A call through an unadjusted pointer would then count into the wrong bytes.
    double pad[4] = {};
};
class DerivedCounter final : public Padding, public SwingCounter {};

class AnimatorTest : public ::testing::Test {
protected:
    // The log history outlives a single test, and BadDataIsReportedAndSkipped searches it, so it
    // must start empty.
    void SetUp() override { Platform::Log::ClearHistory(); }

    /// Idle, and a swing of `swing` seconds with an impact at `impact`, entered on "Hit"
    /// from any state and left for Idle at its end.
    Animator& MakeSwinger(GameObject& object, float swing = 0.5f, float impact = 0.25f) {
        // The first state in the list is the one the machine starts in, so Idle has to stay in
        // front. Swing has no condition on its way back and leaves by its exit time of 1.0, the
        // end of the clip. The impact must lie within the swing's length to be reached.
        Animator* animator = object.AddComponent<Animator>();
        animator->SetStateMachine(
            {AnimationClip{"Idle", 1.0f, true, {}},
             AnimationClip{"Swing", swing, false, {AnimationEvent{impact, "Impact"}}}},
            {AnimatorState{"Idle", "Idle", 1.0f}, AnimatorState{"Swing", "Swing", 1.0f}},
            {AnimatorTransition{"", "Swing", {{"Hit", AnimatorConditionMode::Trigger, 0.0f}}, false, 1.0f},
             AnimatorTransition{"Swing", "Idle", {}, true, 1.0f}});
        return *animator;
    }

    void Run(double seconds) {
        // The small slack absorbs rounding in the summed time, which could otherwise add a frame:
        // Run(0.2) is meant to be exactly 12 steps. A length that is no whole number of frames is
        // rounded up.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) engine.Step(kFrame);
    }

    // Members are initialised in the order of declaration: the engine takes the registry, and the
    // object comes from the engine's scene, so these three must keep their order.
    Platform::TypeRegistry types = SandforgeTest::EngineTypesWith({[](Platform::TypeRegistry& registry) {
        registry.RegisterAbstract<SwingCounter, Platform::Component>("AnimatorTestSwingCounter");
        registry.RegisterComponent<DerivedCounter, SwingCounter>("AnimatorTestDerivedCounter");
    }});
    Platform::Engine engine{types};
    GameObject& object = engine.ActiveScene().CreateObject("Player");
};

TEST_F(AnimatorTest, HashIsFnv1aAndStable) {
    // The hash is a signed int, and these expected values exceed its positive range, hence the
    // cast to unsigned.
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("")), 0x811c9dc5u);
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("foobar")), 0xbf9cf968u);
    EXPECT_NE(Animator::StringToHash("Hold"), Animator::StringToHash("Hit"));
}

TEST_F(AnimatorTest, EventFiresOncePerPlayOfItsClip) {
    auto& counter = *object.AddComponent<SwingCounter>();
    Animator& animator = MakeSwinger(object);
    engine.Step(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    animator.SetTrigger(kHit);
    engine.Step(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Swing");
    EXPECT_FALSE(animator.GetBool(kHit)) << "the transition uses the trigger up";
    // 12 frames bring the swing to 0.2 s, short of the impact at 0.25 s; the 6 frames of the next
    // Run bring it to 0.3 s, past it.
    Run(0.2);
    EXPECT_EQ(counter.impacts, 0) << "not before the moment of impact";
    Run(0.1);
    EXPECT_EQ(counter.impacts, 1);
    Run(2.0);
    EXPECT_EQ(counter.impacts, 1) << "the clip is over and Idle has no events";
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    // A second play must fire the event again, so the record of fired events may not outlast one
    // play.
    animator.SetTrigger(kHit);
    Run(1.0);
    EXPECT_EQ(counter.impacts, 2);
}

TEST_F(AnimatorTest, AnEventOnAWholeFrameComesOnThatFrame) {
    // 0.75 s is 45 frames at 60 a second; a float sum of the steps falls short of it there.
    auto& counter = *object.AddComponent<SwingCounter>();
    Animator& animator = MakeSwinger(object, 1.0f, 0.75f);
    engine.Step(kFrame);
    animator.SetTrigger(kHit);
    engine.Step(kFrame);  // enters the swing
    int frames = 0;
    // The limit of 60 frames, the length of the whole clip, ends the loop if the event never
    // comes.
    while (counter.impacts == 0 && frames < 60) {
        engine.Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 45);
}

TEST_F(AnimatorTest, AnyStateTransitionWaitsWhileItsStateIsPlaying) {
    auto& counter = *object.AddComponent<SwingCounter>();
    Animator& animator = MakeSwinger(object);
    engine.Step(kFrame);
    animator.SetTrigger(kHit);
    // Six frames: one enters the swing and five play it, so it stands at about 0.083 s when the
    // trigger is set again.
    Run(0.1);
    // "Any state" never re-enters the playing state: the trigger waits for Idle.
    animator.SetTrigger(kHit);
    // 12 more frames reach about 0.283 s, past the impact, with the second trigger still unused.
    Run(0.2);
    EXPECT_EQ(counter.impacts, 1);
    EXPECT_TRUE(animator.GetBool(kHit));
    // The swing has 13 of its 30 frames left, so these 15 cover its end and the passage through
    // Idle into the next swing.
    Run(0.25);  // the swing ends, Idle takes the waiting trigger at once
    EXPECT_EQ(animator.CurrentStateName(), "Swing");
    Run(0.3);
    EXPECT_EQ(counter.impacts, 2);
    animator.ResetTrigger(kHit);
    // With no trigger waiting, the second swing ends in Idle and no third one begins.
    Run(1.0);
    EXPECT_EQ(counter.impacts, 2);
}

TEST_F(AnimatorTest, LoopingClipFiresEachEventOncePerCycle) {
    auto& counter = *object.AddComponent<SwingCounter>();
    auto& animator = *object.AddComponent<Animator>();
    // Steps at the start, in the middle and at the very end of a 0.5 s cycle.
    animator.SetStateMachine({AnimationClip{"Run", 0.5f, true, {{0.5f, "Step"}, {0.0f, "Step"}, {0.1f, "Impact"}}}},
                             {AnimatorState{"Run", "Run", 1.0f}}, {});
    engine.Step(kFrame);  // starts
    Run(2.05);            // four whole cycles, the fifth begun
    EXPECT_EQ(counter.impacts, 4);
    // 2.05 s is 123 frames and a cycle is 30, so the fifth cycle is 3 frames old. The step at 0.0
    // has come five times and the one at 0.5 four times; the impact at 0.1 s of the fifth cycle is
    // still ahead.
    EXPECT_EQ(counter.steps, 5 + 4);
    EXPECT_NEAR(animator.NormalizedTime(), (2.05 + kFrame - 2.0) / 0.5, 0.05);

    // One long frame spanning two cycles still fires the mid-cycle event twice.
    engine.GetTime().SetTimeScale(10.0f);
    // 0.1 s at ten times the speed is 1 s of animation, two cycles of 0.5 s. From 0.05 s into a
    // cycle that passes the 0.1 s mark twice, taking the count from 4 to 6.
    engine.Step(0.1);
    EXPECT_EQ(counter.impacts, 6);
}

TEST_F(AnimatorTest, StateSpeedScalesPlayback) {
    auto& counter = *object.AddComponent<SwingCounter>();
    auto& animator = *object.AddComponent<Animator>();
    animator.SetStateMachine({AnimationClip{"Run", 1.0f, true, {{0.5f, "Impact"}}}},
                             {AnimatorState{"Run", "Run", 2.0f}}, {});
    engine.Step(kFrame);
    Run(1.0);
    // At speed 2 the 1 s clip lasts 0.5 s, so its middle is reached after 0.25 s and 0.75 s. At
    // speed 1 a single impact would have come.
    EXPECT_EQ(counter.impacts, 2);
}

TEST_F(AnimatorTest, TransitionsOnBoolsAndFloats) {
    auto& animator = *object.AddComponent<Animator>();
    // The states have no clips and the transitions no exit time, so the parameters alone decide
    // each move.
    animator.SetStateMachine(
        {}, {AnimatorState{"Idle", "", 1.0f}, AnimatorState{"Run", "", 1.0f}, AnimatorState{"Carry", "", 1.0f}},
        {AnimatorTransition{"Idle", "Run", {{"Speed", AnimatorConditionMode::Greater, 0.1f}}, false, 1.0f},
         AnimatorTransition{"Run", "Idle", {{"Speed", AnimatorConditionMode::Less, 0.1f}}, false, 1.0f},
         AnimatorTransition{"Idle", "Carry", {{"Hold", AnimatorConditionMode::True, 0.0f}}, false, 1.0f},
         AnimatorTransition{"Carry", "Idle", {{"Hold", AnimatorConditionMode::False, 0.0f}}, false, 1.0f}});
    struct Case {
        float speed;
        bool hold;
        const char* state;
    };
    // Each row is applied to the state the row before left, one frame later.
    const std::vector<Case> cases = {
        {0.0f, false, "Idle"}, {0.1f, false, "Idle"},  // strictly greater
        {0.5f, false, "Run"},  {0.5f, true, "Run"},    // Run has no way to Carry
        {0.0f, true, "Idle"},  {0.0f, true, "Carry"},  // one transition per frame
        {0.0f, false, "Idle"},
    };
    // Starts the machine in Idle before the first row is applied. Rows depend on the state left by
    // the row before, so they cannot be reordered freely.
    engine.Step(kFrame);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        animator.SetFloat(kSpeed, cases[i].speed);
        animator.SetBool(kHold, cases[i].hold);
        engine.Step(kFrame);
        EXPECT_EQ(animator.CurrentStateName(), cases[i].state) << "row " << i;
    }
    EXPECT_FLOAT_EQ(animator.GetFloat(kSpeed), 0.0f);
    EXPECT_FALSE(animator.GetBool(kHold));
    // A parameter that was never set reads as zero instead of failing.
    EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("Unknown")), 0.0f);
}

TEST_F(AnimatorTest, ReenablingRestartsTheFirstStateAndDropsTriggers) {
    auto& counter = *object.AddComponent<SwingCounter>();
    Animator& animator = MakeSwinger(object);
    engine.Step(kFrame);
    animator.SetBool(kHold, true);
    animator.SetTrigger(kHit);
    engine.Step(kFrame);
    // Without this the return to Idle below would prove nothing, as the animator might never have
    // left it.
    ASSERT_EQ(animator.CurrentStateName(), "Swing");

    animator.SetTrigger(kHit);
    animator.SetEnabled(false);
    Run(1.0);  // a disabled animator does not play
    EXPECT_EQ(counter.impacts, 0);
    animator.SetEnabled(true);
    // Checked without a step in between: enabling itself resets the state and clears the trigger.
    // A trigger that survived would start a swing during the last Run.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool(kHit));
    EXPECT_TRUE(animator.GetBool(kHold)) << "bools and floats keep their values";
    Run(1.0);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipEventCanDeactivateTheObject) {
    auto& animator = *object.AddComponent<Animator>();
    animator.SetStateMachine(
        {AnimationClip{"Open", 0.2f, false, {}}, AnimationClip{"Close", 0.3f, false, {{0.3f, "Deactivate"}}}},
        {AnimatorState{"Open", "Open", 1.0f}, AnimatorState{"Close", "Close", 1.0f}},
        {AnimatorTransition{"", "Close", {{"Close", AnimatorConditionMode::Trigger, 0.0f}}, false, 1.0f}});
    engine.Step(kFrame);
    animator.SetTrigger(Animator::StringToHash("Close"));
    // One frame enters Close and 11 play it, about 0.18 s of its 0.3 s. The next 12 frames pass
    // the end, where the event switches the object off.
    Run(0.2);
    EXPECT_TRUE(object.ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(object.ActiveSelf());
    object.SetActive(true);
    // Reactivating restarts the first state at once. If Close were resumed instead, its event
    // could switch the object off again within the last Run.
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    Run(1.0);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(AnimatorTest, EventReachesEveryComponentWithTheOperationThroughItsBase) {
    auto& derived = *object.AddComponent<DerivedCounter>();
    // An impact at 0.0 belongs to the start of the clip, so it must fire although no playing time
    // lies before it. The trigger is set before the first step and has to last until the machine
    // starts.
    MakeSwinger(object, 0.5f, 0.0f).SetTrigger(kHit);
    Run(0.1);
    EXPECT_EQ(derived.impacts, 1);
}

TEST_F(AnimatorTest, BadDataIsReportedAndSkipped) {
    auto& animator = *object.AddComponent<Animator>();
    // Four separate mistakes: a state with an unknown clip, a transition to an unknown state, a
    // transition with nothing to wait for, and an event no component answers. Swing is never
    // entered, so its event has to be checked without being played.
    animator.SetStateMachine(
        {AnimationClip{"Swing", 0.5f, false, {{0.1f, "NoSuchOperation"}}}},
        {AnimatorState{"Idle", "Missing", 1.0f}, AnimatorState{"Swing", "Swing", 1.0f}},
        {AnimatorTransition{"Idle", "Nowhere", {{"Hit", AnimatorConditionMode::Trigger, 0.0f}}, false, 1.0f},
         AnimatorTransition{"Idle", "Swing", {}, false, 1.0f}});
    engine.Step(kFrame);
    const std::string& log = Platform::Log::History();
    EXPECT_NE(log.find("unknown clip \"Missing\""), std::string::npos) << log;
    EXPECT_NE(log.find("unknown state"), std::string::npos) << log;
    EXPECT_NE(log.find("neither conditions nor an exit time"), std::string::npos) << log;
    EXPECT_NE(log.find("\"NoSuchOperation\""), std::string::npos) << log;
    Run(0.5);
    // Both transitions out of Idle were dropped, so time alone does not move the machine.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(animator.CurrentClip(), nullptr);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f) << "a state without a clip counts as played";
}

}  // namespace
