// Characters take their pose from the animator: a walking stride from "Speed", arms held
// forward for "Hold" and the vacuum, the right arm raised and brought down over the "Hit"
// clip; each part becomes one instance of a plain mesh.

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Render/FigureBuilder.h"

namespace {

using Render::FigureBuilder;
using Render::Pose;

// Joint angles are in radians, and a negative one swings the limb forwards. The checks use ranges
// rather than exact angles, so the poses can be tuned while they still read correctly.
TEST(FigureBuilderTest, PosesReadAsStandingWalkingCarryingAndSwinging) {
    const FigureBuilder::Joints still = FigureBuilder::JointsOf(Pose{});
    EXPECT_FLOAT_EQ(still.leftLeg, 0.0f);
    EXPECT_FLOAT_EQ(still.rightArm, 0.0f);
    EXPECT_FLOAT_EQ(still.bob, 0.0f);

    Pose walking;
    walking.walk = 1.0f;
    // A quarter of the cycle, where the stride is expected to be wide open.
    walking.phase = glm::half_pi<float>();
    const FigureBuilder::Joints stride = FigureBuilder::JointsOf(walking);
    EXPECT_LT(stride.leftLeg, -0.3f) << "the left leg swings forwards";
    EXPECT_GT(stride.rightLeg, 0.3f);
    EXPECT_GT(stride.leftArm, 0.2f) << "arms swing against the legs";

    Pose carrying = walking;
    carrying.hold = 1.0f;
    const FigureBuilder::Joints carry = FigureBuilder::JointsOf(carrying);
    // The same arm was behind the body in the plain stride, so holding overrides the arm swing
    // instead of adding to it.
    EXPECT_LT(carry.leftArm, -1.0f) << "both arms reach forwards under the pile";
    EXPECT_LT(carry.rightArm, -1.0f);
    EXPECT_NEAR(carry.leftLeg, stride.leftLeg, 1e-6f) << "carrying does not stop the walk";

    Pose swinging;
    // `swing` is the fraction of the clip played. Between 0.45 and 0.6 the arm must come down from
    // beyond -2 to somewhere between -1.2 and -0.2.
    swinging.swing = 0.45f;
    const float raised = FigureBuilder::JointsOf(swinging).rightArm;
    swinging.swing = 0.6f;
    const float struck = FigureBuilder::JointsOf(swinging).rightArm;
    EXPECT_LT(raised, -2.0f) << "over the head at the top of the swing";
    EXPECT_GT(struck, -1.2f) << "down in front at the strike";
    EXPECT_LT(struck, -0.2f);
    EXPECT_FLOAT_EQ(FigureBuilder::JointsOf(swinging).leftArm, 0.0f) << "only the right arm swings";
}

TEST(FigureBuilderTest, TheAnimatorsParametersAndClipMakeThePose) {
    Platform::Engine engine;
    Platform::GameObject& object = engine.ActiveScene().CreateObject("Walker");
    auto* animator = object.AddComponent<Platform::Animator>();
    Platform::AnimationClip hit;
    hit.name = "Hit";
    hit.duration = 1.0f;
    // The state is called "Mine" but plays the clip "Hit", so the swing has to be found by the
    // clip's name.
    animator->SetStateMachine({hit}, {{"Mine", "Hit", 1.0f}}, {});
    engine.Step(0.1);
    engine.Step(0.1);
    animator->SetFloat(Platform::Animator::StringToHash("Speed"), 3.5f);
    animator->SetBool(Platform::Animator::StringToHash("Hold"), true);

    // The parameters were set after the last step, so the pose must read their current values
    // without another frame.
    const Pose pose = Pose::Of(animator, 1.0);
    EXPECT_FLOAT_EQ(pose.walk, 1.0f) << "metres per second above 1 are a full stride";
    EXPECT_FLOAT_EQ(pose.hold, 1.0f);
    EXPECT_FLOAT_EQ(pose.vacuum, 0.0f);
    EXPECT_NEAR(pose.swing, animator->NormalizedTime(), 1e-6f);
    EXPECT_GT(pose.swing, 0.0f);

    Platform::GameObject& runner = engine.ActiveScene().CreateObject("Runner");
    auto* running = runner.AddComponent<Platform::Animator>();
    Platform::AnimationClip stride;
    stride.name = "Speed";
    stride.duration = 0.6f;
    stride.loop = true;
    running->SetStateMachine({stride}, {{"Run", "Speed", 1.0f}}, {});
    for (int i = 0; i < 3; ++i) engine.Step(0.1);
    // The expected phase comes from the animator's own time, so the test does not rely on how far
    // three steps advance the clip. Halfway through the clip, for example, would be a phase of pi.
    EXPECT_NEAR(Pose::Of(running, 1.0).phase, running->NormalizedTime() * glm::two_pi<float>(), 1e-5f)
        << "the walk clip's cycle is the stride's";
    EXPECT_GT(running->NormalizedTime(), 0.0f);

    const Pose none = Pose::Of(nullptr, 1.0);
    EXPECT_FLOAT_EQ(none.walk, 0.0f);
    // Below zero means no swing at all, since zero would be the start of one. A null animator is
    // allowed and gives a figure at rest.
    EXPECT_LT(none.swing, 0.0f);
}

TEST(FigureBuilderTest, ACharacterIsOneInstancePerPartAndHoldsAPickaxeOnlyWhileSwinging) {
    Render::InstanceBatches batches;
    FigureBuilder::AddCharacter(batches, glm::mat4(1.0f), Platform::Material{}, Pose{});
    // This count is the baseline for the two figures below, so the batches are cleared before each
    // of them.
    const int parts = batches.InstanceCount();
    EXPECT_GE(parts, 8);
    // The flag picks see-through instances when true and opaque ones when false. A resting figure
    // uses no cylinder, so one that appears later must belong to the pickaxe.
    EXPECT_TRUE(batches.Of(Render::MeshKind::Cylinder, false).empty());

    batches.Clear();
    Pose swinging;
    swinging.swing = 0.5f;
    FigureBuilder::AddCharacter(batches, glm::mat4(1.0f), Platform::Material{}, swinging);
    EXPECT_GT(batches.InstanceCount(), parts);
    EXPECT_EQ(batches.Of(Render::MeshKind::Cylinder, false).size(), 1u) << "the pickaxe's handle";

    batches.Clear();
    Platform::Material glass;
    glass.color.a = 0.5f;
    FigureBuilder::AddCharacter(batches, glm::mat4(1.0f), glass, Pose{});
    EXPECT_TRUE(batches.Of(Render::MeshKind::Box, false).empty()) << "a see-through figure is see-through whole";
    // Equality with the baseline shows that no part is lost or left opaque, and that a resting
    // figure is made of boxes alone.
    EXPECT_EQ(static_cast<int>(batches.Of(Render::MeshKind::Box, true).size()), parts);
}

}  // namespace
