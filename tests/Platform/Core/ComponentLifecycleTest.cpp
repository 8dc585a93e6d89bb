// The component lifecycle: waking a loaded scene, start order, activation cascading down
// the hierarchy, enabling and disabling, destruction at the end of the frame, and
// objects kept across scene changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HookRecorder.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Ref.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::Ref;
using Log = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

/// Every entry but the per-frame updates.
Log WithoutUpdates(const Log& log) {
    Log kept;
    // copy_if keeps the order of the entries, so a comparison with the result still checks the
    // sequence of the hooks.
    std::copy_if(log.begin(), log.end(), std::back_inserter(kept),
                 [](const std::string& entry) { return !entry.ends_with(".Update"); });
    return kept;
}

TEST(LifecycleTest, ALoadedSceneWakesEveryComponentBeforeAnyStarts) {
    Engine engine;
    Log log;
    // MakeScene returns a scene that is not active yet, so components can be added to it without
    // any hook running.
    std::unique_ptr<Platform::Scene> scene = engine.MakeScene("Level");
    GameObject& a = scene->CreateObject("A");
    a.AddComponent<HookRecorder>("A1", &log);
    a.AddComponent<HookRecorder>("A2", &log);
    GameObject& b = scene->CreateObject("B", &a);
    b.AddComponent<HookRecorder>("B", &log);
    scene->CreateObject("C").AddComponent<HookRecorder>("C", &log);
    EXPECT_TRUE(log.empty());  // a scene being filled is not live

    engine.ReplaceActiveScene(std::move(scene));
    // Awake and OnEnable run as a pair for each component, parents before children and siblings in
    // the order they were made. Start is not among them: it waits for the next Step.
    EXPECT_EQ(log, (Log{"A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                        "C.OnEnable"}));
    log.clear();
    engine.Step(kFrame);
    // The start phase finishes for the whole scene before the first Update, so an Update can rely
    // on every Start having run.
    EXPECT_EQ(log,
              (Log{"A1.Start", "A2.Start", "B.Start", "C.Start", "A1.Update", "A2.Update", "B.Update", "C.Update"}));
}

TEST(LifecycleTest, ComponentsAddedDuringPlayStartBeforeTheirFirstUpdate) {
    Engine engine;
    Log log;
    // The active scene is live, so AddComponent itself runs Awake and OnEnable, before any Step.
    auto* spawner = engine.ActiveScene().CreateObject("Spawner").AddComponent<HookRecorder>("Spawner", &log);
    spawner->onStart = [&] {
        // Made during the start phase: starts in that same phase.
        engine.ActiveScene().CreateObject("FromStart").AddComponent<HookRecorder>("FromStart", &log);
    };
    spawner->onUpdate = [&] {
        // The frame count is already 1 during the first Step, so this spawns a single object, in
        // that frame only.
        if (engine.GetTime().FrameCount() == 1) {
            engine.ActiveScene().CreateObject("FromUpdate").AddComponent<HookRecorder>("FromUpdate", &log);
        }
    };
    EXPECT_EQ(log, (Log{"Spawner.Awake", "Spawner.OnEnable"}));
    log.clear();

    engine.Step(kFrame);
    // FromStart was made in the start phase and so gets its Start and an Update in this frame.
    // FromUpdate was made after that phase: it wakes at once, but its Start and first Update wait
    // for the next Step.
    EXPECT_EQ(log, (Log{"Spawner.Start", "FromStart.Awake", "FromStart.OnEnable", "FromStart.Start", "Spawner.Update",
                        "FromUpdate.Awake", "FromUpdate.OnEnable", "FromStart.Update"}));
    log.clear();
    engine.Step(kFrame);
    EXPECT_EQ(log, (Log{"FromUpdate.Start", "Spawner.Update", "FromStart.Update", "FromUpdate.Update"}));
}

TEST(LifecycleTest, AnInitiallyInactiveObjectWakesAndStartsOnItsFirstActivation) {
    Engine engine;
    Log log;
    std::unique_ptr<Platform::Scene> scene = engine.MakeScene("Level");
    GameObject& off = scene->CreateObject("Off");
    // Switched off before the scene goes live, so making the scene active wakes neither this
    // object nor the child below it.
    off.SetActive(false);
    off.AddComponent<HookRecorder>("Off", &log);
    GameObject& child = scene->CreateObject("Child", &off);
    child.AddComponent<HookRecorder>("Child", &log);
    engine.ReplaceActiveScene(std::move(scene));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_TRUE(log.empty());
    // The child's own flag is still set; it is inactive only because of its parent.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    off.SetActive(true);
    // The first activation does the waking that the scene change left out, parent before child and
    // within the SetActive call. Start still waits for the next Step.
    EXPECT_EQ(log, (Log{"Off.Awake", "Off.OnEnable", "Child.Awake", "Child.OnEnable"}));
    log.clear();
    engine.Step(kFrame);
    EXPECT_EQ(log, (Log{"Off.Start", "Child.Start", "Off.Update", "Child.Update"}));

    log.clear();
    // Awake and Start run once in a component's life, while OnDisable and OnEnable run on each
    // switch, so only those two may appear here.
    off.SetActive(false);
    off.SetActive(true);  // a second activation starts nothing again
    engine.Step(kFrame);
    EXPECT_EQ(WithoutUpdates(log), (Log{"Off.OnDisable", "Child.OnDisable", "Off.OnEnable", "Child.OnEnable"}));
}

TEST(LifecycleTest, ActivationCascadesToChildrenButKeepsTheirOwnFlags) {
    Engine engine;
    Log log;
    GameObject& parent = engine.ActiveScene().CreateObject("P");
    GameObject& child = engine.ActiveScene().CreateObject("C", &parent);
    GameObject& grandchild = engine.ActiveScene().CreateObject("G", &child);
    parent.AddComponent<HookRecorder>("P", &log);
    child.AddComponent<HookRecorder>("C", &log);
    grandchild.AddComponent<HookRecorder>("G", &log);
    // Takes the Start calls out of the way, so the log holds only what the switches below cause.
    engine.Step(kFrame);
    log.clear();

    parent.SetActive(false);
    // The hooks run within the SetActive call, from the top of the hierarchy down.
    EXPECT_EQ(log, (Log{"P.OnDisable", "C.OnDisable", "G.OnDisable"}));
    EXPECT_FALSE(parent.ActiveSelf());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    log.clear();
    engine.Step(kFrame);
    EXPECT_TRUE(log.empty());  // no updates while inactive

    // Clears only the child's own flag. When the parent comes back, the cascade stops at the
    // child, and the grandchild stays off although its own flag is still set.
    child.SetActive(false);  // already off in the hierarchy: no hooks
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"P.OnEnable"}));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    log.clear();

    child.SetActive(true);
    EXPECT_EQ(log, (Log{"C.OnEnable", "G.OnEnable"}));
    log.clear();
    engine.Step(kFrame);
    // Sorted because this test does not fix the order of updates after components were switched
    // off and on again, only that each of the three runs once.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"C.Update", "G.Update", "P.Update"}));
}

TEST(LifecycleTest, ReparentingUnderAnInactiveObjectDeactivatesTheSubtree) {
    Engine engine;
    Log log;
    GameObject& off = engine.ActiveScene().CreateObject("Off");
    off.SetActive(false);
    GameObject& mover = engine.ActiveScene().CreateObject("Mover");
    mover.AddComponent<HookRecorder>("Mover", &log);
    log.clear();

    // Moving an object can change whether it is active in the hierarchy without touching its own
    // flag, and the hooks run within the SetParent call.
    mover.GetTransform().SetParent(&off.GetTransform());
    EXPECT_FALSE(mover.ActiveInHierarchy());
    EXPECT_EQ(log, (Log{"Mover.OnDisable"}));
    // A null parent makes it a root again, so its own flag, still set, decides alone.
    mover.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(mover.ActiveInHierarchy());
    EXPECT_EQ(log, (Log{"Mover.OnDisable", "Mover.OnEnable"}));
}

TEST(LifecycleTest, ADisabledComponentIsNotStartedOrUpdatedUntilEnabled) {
    Engine engine;
    Log log;
    GameObject& object = engine.ActiveScene().CreateObject("Object");
    auto* component = object.AddComponent<HookRecorder>("X", &log);
    // The component was woken and enabled when it was added, so it gets an OnDisable here, but its
    // Start is still pending.
    component->SetEnabled(false);
    engine.Step(kFrame);
    EXPECT_EQ(log, (Log{"X.Awake", "X.OnEnable", "X.OnDisable"}));
    EXPECT_FALSE(component->IsActiveAndEnabled());
    log.clear();

    // The pending Start runs on the first frame after enabling, ahead of that frame's Update.
    component->SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_EQ(log, (Log{"X.OnEnable", "X.Start", "X.Update"}));
    log.clear();

    component->SetEnabled(false);
    engine.Step(kFrame);
    component->SetEnabled(true);
    engine.Step(kFrame);
    // No second Start after the second enabling, and no entry from the frame that ran while the
    // component was disabled.
    EXPECT_EQ(log, (Log{"X.OnDisable", "X.OnEnable", "X.Update"}));
}

TEST(LifecycleTest, AComponentDisabledDuringTheUpdatePassIsNotCalledAgain) {
    Engine engine;
    Log log;
    auto* first = engine.ActiveScene().CreateObject("First").AddComponent<HookRecorder>("First", &log);
    auto* second = engine.ActiveScene().CreateObject("Second").AddComponent<HookRecorder>("Second", &log);
    auto* third = engine.ActiveScene().CreateObject("Third").AddComponent<HookRecorder>("Third", &log);
    engine.Step(kFrame);
    // First is updated before the other two, so it switches them off while their turn in the same
    // pass is still to come: one through its component, the other through its object.
    first->onUpdate = [&] {
        second->SetEnabled(false);
        third->gameObject().SetActive(false);
    };
    log.clear();
    engine.Step(kFrame);
    EXPECT_EQ(log, (Log{"First.Update", "Second.OnDisable", "Third.OnDisable"}));
    // Has to be cleared before the next Step, or First would switch the others off again.
    first->onUpdate = nullptr;
    second->SetEnabled(true);
    third->gameObject().SetActive(true);
    log.clear();
    engine.Step(kFrame);
    EXPECT_EQ(WithoutUpdates(log).size(), 0u);
    // With no other hooks in the log, three entries mean that each component was updated again,
    // with no second Start.
    EXPECT_EQ(log.size(), 3u);
}

TEST(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Engine engine;
    Log log;
    GameObject& parent = engine.ActiveScene().CreateObject("Parent");
    GameObject& doomed = engine.ActiveScene().CreateObject("Doomed", &parent);
    GameObject& child = engine.ActiveScene().CreateObject("Child", &doomed);
    auto* doomedHooks = doomed.AddComponent<HookRecorder>("Doomed", &log);
    child.AddComponent<HookRecorder>("Child", &log);
    auto* killer = engine.ActiveScene().CreateObject("Killer").AddComponent<HookRecorder>("Killer", &log);
    // After the destruction the plain references below dangle. A Ref turns false instead, so the
    // checks after the Step go through these.
    const Ref<GameObject> doomedRef(&doomed);
    const Ref<GameObject> childRef(&child);
    const Ref<HookRecorder> hooksRef(doomedHooks);
    const Ref<Platform::Transform> transformRef(&doomed.GetTransform());
    engine.Step(kFrame);

    std::string readLater;
    bool killed = false;
    killer->onUpdate = [&] {
        // The hook runs again in the last Step, when `doomed` no longer refers to a live object,
        // so Destroy must not be reached a second time.
        if (killed) return;
        killed = true;
        engine.Destroy(doomed);
        engine.Destroy(doomed);  // twice is harmless
    };
    // Runs after the updates but before the destruction, so it sees what later code of the same
    // frame sees once Destroy has been called.
    engine.Ticker().AfterFrame([&] {
        if (doomedRef) readLater = doomedRef->Name() + " " + std::to_string(parent.GetTransform().ChildCount());
    });
    log.clear();
    engine.Step(kFrame);

    EXPECT_EQ(readLater, "Doomed 1");  // still there, and still a child, for the rest of the frame
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(hooksRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_EQ(engine.ActiveScene().Find("Parent/Doomed"), nullptr);
    const Log hooks = WithoutUpdates(log);
    // Each object must be disabled before it is destroyed; the order between Doomed and its child
    // is left open.
    for (const char* name : {"Doomed", "Child"}) {
        const auto disable = std::find(hooks.begin(), hooks.end(), std::string(name) + ".OnDisable");
        const auto destroy = std::find(hooks.begin(), hooks.end(), std::string(name) + ".OnDestroy");
        ASSERT_NE(disable, hooks.end()) << name;
        ASSERT_NE(destroy, hooks.end()) << name;
        EXPECT_LT(disable, destroy) << name;
    }
    // Two hooks for each of the two objects: the second Destroy call must not add any.
    EXPECT_EQ(hooks.size(), 4u);

    log.clear();
    engine.Step(kFrame);
    EXPECT_EQ(log, (Log{"Killer.Update"}));
}

TEST(LifecycleTest, ObjectsDestroyedByOnDestroyGoInTheSameFrame) {
    Engine engine;
    Log log;
    GameObject& first = engine.ActiveScene().CreateObject("First");
    GameObject& second = engine.ActiveScene().CreateObject("Second");
    // Asks for the second object's destruction while the first is being destroyed, so the engine
    // has to pick up requests that arrive during that phase.
    first.AddComponent<HookRecorder>("First", &log)->onDestroy = [&] { engine.Destroy(second); };
    second.AddComponent<HookRecorder>("Second", &log);
    const Ref<GameObject> secondRef(&second);
    engine.Step(kFrame);
    // Called between frames, it takes effect at the end of the next Step, so First's hooks land in
    // the log cleared below.
    engine.Destroy(first);
    log.clear();
    engine.Step(kFrame);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(engine.ActiveScene().Roots().empty());
    EXPECT_EQ(WithoutUpdates(log), (Log{"First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"}));
    // One more frame with both objects gone shows that nothing left over still reaches for them.
    engine.Step(kFrame);
}

TEST(LifecycleTest, AnObjectKeptAcrossScenesSurvivesASceneChange) {
    Engine engine;
    Log log;
    GameObject& kept = engine.ActiveScene().CreateObject("Kept");
    GameObject& keptChild = engine.ActiveScene().CreateObject("KeptChild", &kept);
    kept.AddComponent<HookRecorder>("Kept", &log);
    keptChild.AddComponent<HookRecorder>("KeptChild", &log);
    GameObject& dropped = engine.ActiveScene().CreateObject("Dropped");
    dropped.AddComponent<HookRecorder>("Dropped", &log);
    const Ref<GameObject> keptRef(&kept);
    const Ref<GameObject> keptChildRef(&keptChild);
    const Ref<GameObject> droppedRef(&dropped);
    // Called on the parent alone; the child has to come along with it.
    kept.KeepAcrossScenes();
    engine.Step(kFrame);
    log.clear();

    // The old scene's remaining objects are destroyed within this call, not at the end of a frame,
    // so Dropped's hooks are logged before the next Step.
    engine.ReplaceActiveScene(engine.MakeScene("Next"));
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(keptChildRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(log, (Log{"Dropped.OnDisable", "Dropped.OnDestroy"}));
    log.clear();
    engine.Step(kFrame);
    // Kept components go on with plain updates: the change of scene neither wakes nor starts them
    // again.
    EXPECT_EQ(log, (Log{"Kept.Update", "KeptChild.Update"}));
    EXPECT_EQ(&keptChild.GetScene(), &engine.PersistentScene());
}

}  // namespace
