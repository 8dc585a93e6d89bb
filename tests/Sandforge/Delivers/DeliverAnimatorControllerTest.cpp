// A carrier's animation: the hit routine's first swing at once and its cooldown, no swing
// while moving, the carrying pose from the hands only, the vacuum gear, the run speed.

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Animation/Animator.h"
#include "Sandforge/Delivers/DeliverAnimatorController.h"
#include "Sandforge/Movable/Movable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Controller = Sandforge::DeliverAnimatorController;

/// Movement whose vector the test sets.
class StubMovable final : public Sandforge::Movable {
public:
    // Zero means standing still, so a test that leaves this alone has a carrier that is free to
    // swing.
    glm::vec3 dir{0.0f};
    glm::vec3 GetDir() const override { return dir; }
    // The speed switches do nothing, so the vector changes only when a test writes it.
    void SetSlowSpeed() override {}
    void SetDefaultSpeed() override {}
};

// Builds a carrier with a stub movement, an animator and two gear objects. The controller is left
// out until a test calls Animation(), which must come before SwingFrames() because that reads the
// controller pointer.
class DeliverAnimatorControllerTest : public StackFixture {
protected:
    DeliverAnimatorControllerTest()
        : StackFixture([](Platform::TypeRegistry& registry) {
              // The registration is handed to the base fixture, which is constructed before the
              // carrier member and before the body adds a StubMovable. Naming Movable as the base
              // ties the stub to the type the controller's _movable refers to.
              registry.RegisterComponent<StubMovable, Sandforge::Movable>("StubMovable");
          }),
          carrier(Carrier("Worker", Sandforge::DeliverType::Worker, glm::vec3(20.0f, 0, 0))) {
        Platform::GameObject& object = carrier.gameObject();
        movable = object.AddComponent<StubMovable>();
        animator = object.AddComponent<Platform::Animator>();
        gear = &Object("Gear", glm::vec3(0.0f), &object);
        hose = &Object("Hose", glm::vec3(0.0f), &object);
        // Both gear objects start hidden, so seeing them active later shows that the controller
        // did it.
        gear->SetActive(false);
        hose->SetActive(false);
    }

    // The references are set right after the component is added and before the first frame runs.
    // Without gear the two vacuum references stay unset, though the objects still exist in the
    // scene.
    Controller& Animation(bool withGear = true) {
        controller = carrier.gameObject().AddComponent<Controller>();
        SetField(*controller, "_movable", Platform::Ref<Sandforge::Movable>(movable));
        SetField(*controller, "_animator", Platform::Ref<Platform::Animator>(animator));
        SetField(*controller, "_deliver", Platform::Ref<Sandforge::Deliver>(&carrier));
        if (withGear) {
            SetField(*controller, "_vacuumObject", Platform::Ref<Platform::GameObject>(gear));
            SetField(*controller, "_extraVacuumObject", Platform::Ref<Platform::GameObject>(hose));
        }
        // This frame is already over when a test starts counting, so frame 1 in SwingFrames() is
        // the first one after the test's own setup.
        Frames(1);
        return *controller;
    }

    /// Frames, counted from 1, in which a swing fired during the next `frames` frames.
    std::vector<int> SwingFrames(int frames) {
        std::vector<int> fired;
        for (int i = 1; i <= frames; ++i) {
            Frames(1);
            // IsHit is read once after every frame, so a flag left standing would show up as a run
            // of consecutive numbers.
            if (controller->IsHit) fired.push_back(i);
        }
        return fired;
    }

    // A reference has to be bound in the initializer list; the pointers below are filled in the
    // constructor body, except the controller, which Animation() sets.
    CountingCarrier& carrier;
    StubMovable* movable = nullptr;
    Platform::Animator* animator = nullptr;
    Platform::GameObject* gear = nullptr;
    Platform::GameObject* hose = nullptr;
    Controller* controller = nullptr;
};

TEST_F(DeliverAnimatorControllerTest, StandingStillTheFirstSwingComesAtOnceThenOncePerCooldown) {
    Controller& animation = Animation();
    SetField(animation, "_cooldownHit", 0.5f);
    animation.StartHitAnimation();
    // t > 0.5 strictly: the 31st frame after a swing at 60 frames per second.
    EXPECT_EQ(SwingFrames(95), (std::vector<int>{1, 32, 63, 94}));
}

TEST_F(DeliverAnimatorControllerTest, AMovingCarrierNeverSwingsButSwingsInItsFirstStillFrame) {
    Controller& animation = Animation();
    movable->dir = glm::vec3(0.0f, 0.0f, 0.1f);  // not below 0.1
    animation.StartHitAnimation();
    // Two seconds of movement pass without a swing although the routine has been started.
    EXPECT_TRUE(SwingFrames(120).empty());
    // Just under the limit of 0.1 counts as still, and the swing is due in the very next frame,
    // with no further cooldown to wait out.
    movable->dir = glm::vec3(0.0f, 0.0f, 0.09f);
    EXPECT_EQ(SwingFrames(1), std::vector<int>{1});
}

TEST_F(DeliverAnimatorControllerTest, StoppingEndsTheRoutineAtItsNextStepAndAStartAfterThatBeginsAfresh) {
    Controller& animation = Animation();
    animation.StartHitAnimation();
    Frames(1);
    animation.StopHitAnimation();
    animation.StartHitAnimation();  // the stopped routine has not taken its last step: nothing new
    EXPECT_TRUE(SwingFrames(90).empty()) << "a swing in the last step is not reported on and on";
    // The routine has to be over here, otherwise the next start would be swallowed like the one
    // above.
    EXPECT_FALSE(animation.IsHitting());
    animation.StartHitAnimation();
    EXPECT_EQ(SwingFrames(1), std::vector<int>{1});
}

TEST_F(DeliverAnimatorControllerTest, HoldFollowsTheHandsOnly) {
    Animation();
    struct Step {
        int hands;
        int backpack;
        bool hold;
    };
    // The rows run in order on one animator, so the last one also proves that the pose is cleared
    // again after being set. Rows one and four have a filled backpack and empty hands, which must
    // not count as carrying.
    const Step steps[] = {{0, 2, false}, {3, 2, true}, {1, 0, true}, {0, 3, false}};
    for (const Step& step : steps) {
        // The counts are written directly, with no items in the piles.
        carrier.HandStack()->CurrentCountStack = step.hands;
        carrier.BackpackStack()->CurrentCountStack = step.backpack;
        Frames(1);
        EXPECT_EQ(animator->GetBool(Controller::kHolding), step.hold) << step.hands << " in hand";
    }
}

TEST_F(DeliverAnimatorControllerTest, VacuumingShowsTheGearAndSetsTheBoolOnlyWithGear) {
    Animation();
    carrier.InVacuumZone = true;
    Frames(1);
    EXPECT_TRUE(gear->ActiveSelf());
    EXPECT_TRUE(hose->ActiveSelf());
    EXPECT_TRUE(animator->GetBool(Controller::kVacuum));
    carrier.InVacuumZone = false;
    Frames(1);
    EXPECT_FALSE(gear->ActiveSelf());
    EXPECT_FALSE(hose->ActiveSelf());
    EXPECT_FALSE(animator->GetBool(Controller::kVacuum));
}

TEST_F(DeliverAnimatorControllerTest, WithoutGearTheVacuumBoolIsNeverSet) {
    // The hose is in the scene but was never given to the controller, so it must stay hidden even
    // inside the vacuum zone.
    Animation(false);
    carrier.InVacuumZone = true;
    Frames(2);
    EXPECT_FALSE(animator->GetBool(Controller::kVacuum));
    EXPECT_FALSE(hose->ActiveSelf());
}

TEST_F(DeliverAnimatorControllerTest, SpeedIsTheLengthOfTheMovementAfterTheFrame) {
    Animation();
    // A 3-4-5 triangle: the square root of 9 + 16 is 5, whereas adding the parts would give 7.
    movable->dir = glm::vec3(3.0f, 0.0f, 4.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat(Controller::_speed), 5.0f);
}

}  // namespace
}  // namespace SandforgeTest
