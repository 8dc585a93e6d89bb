// A bought station grows in and a popup opens or closes by its animator's clip: the object
// and everything below it scale about the object's origin, with a small overshoot on the
// way in; objects outside it and other clips are left alone.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Render/ScalePoses.h"

namespace {

using Render::ScalePoses;

TEST(ScalePosesTest, GrowingOvershootsALittleAndEndsAtFullSizeShrinkingEndsAtNothing) {
    EXPECT_NEAR(ScalePoses::Grow(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ScalePoses::Grow(1.0f), 1.0f, 1e-6f);
    float peak = 0.0f;
    // Samples the curve at steps of 0.01 and keeps the highest value, because the bump lies
    // between the two ends checked above. The peak must pass full size by more than 2 % but stay
    // under 20 %.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) peak = std::max(peak, ScalePoses::Grow(t));
    EXPECT_GT(peak, 1.02f);
    EXPECT_LT(peak, 1.2f);
    EXPECT_NEAR(ScalePoses::Shrink(0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(ScalePoses::Shrink(1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ScalePoses::Grow(2.0f), 1.0f, 1e-6f) << "times past the end hold the end";
}

class ScalePosesSceneTest : public ::testing::Test {
protected:
    // The clip's name is given twice, in the clip itself and in the one state that refers to it,
    // and the two must match. The tests choose between growing, shrinking and no scaling through
    // this name alone.
    Platform::Animator& AddAnimator(Platform::GameObject& object, const char* clip, float duration) {
        auto* animator = object.AddComponent<Platform::Animator>();
        Platform::AnimationClip play;
        play.name = clip;
        play.duration = duration;
        animator->SetStateMachine({play}, {{"Playing", clip, 1.0f}}, {});
        return *animator;
    }

    Platform::Engine engine;
};

TEST_F(ScalePosesSceneTest, AnAppearingStationScalesItsChildrenAboutItsOrigin) {
    Platform::GameObject& station = engine.ActiveScene().CreateObject("Station");
    station.GetTransform().SetPosition(glm::vec3(4.0f, 0.0f, 2.0f));
    Platform::GameObject& top = engine.ActiveScene().CreateObject("Top", &station);
    top.GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    Platform::GameObject& elsewhere = engine.ActiveScene().CreateObject("Elsewhere");
    Platform::GameObject& hud = engine.ActiveScene().CreateObject("Hud");
    AddAnimator(station, "Appear", 1.0f);
    AddAnimator(hud, "Idle", 1.0f);
    // Four steps of 0.1 s leave the one-second clip part way through, where the factor is neither
    // nothing nor settled. The upper bound below leaves room for the overshoot.
    for (int i = 0; i < 4; ++i) engine.Step(0.1);

    ScalePoses poses;
    poses.Collect(engine);
    const float factor = poses.FactorOf(top.GetTransform());
    EXPECT_GT(factor, 0.2f);
    EXPECT_LT(factor, 1.2f);
    EXPECT_FLOAT_EQ(poses.FactorOf(elsewhere.GetTransform()), 1.0f);
    EXPECT_FLOAT_EQ(poses.FactorOf(hud.GetTransform()), 1.0f) << "a clip of another name scales nothing";

    // Top stands at (4, 1, 2), one unit above the station at (4, 0, 2). Scaling by a factor f
    // about the station gives (4, f, 2), whereas scaling about the world's origin would also pull
    // x to 4f. Column 3 is the position and column 1 the up axis, whose length shrinks to f too.
    const glm::mat4 placed = poses.Apply(top.GetTransform(), top.GetTransform().LocalToWorld());
    EXPECT_NEAR(placed[3].x, 4.0f, 1e-5f) << "the origin of the station stays put";
    EXPECT_NEAR(placed[3].y, factor, 1e-5f) << "a child a metre up comes down with the scale";
    EXPECT_NEAR(placed[1].y, factor, 1e-5f);

    // Fourteen steps make 1.4 s in all, past the clip's one second.
    for (int i = 0; i < 10; ++i) engine.Step(0.1);
    poses.Collect(engine);
    EXPECT_NEAR(poses.FactorOf(top.GetTransform()), 1.0f, 1e-5f) << "full size once the clip has played";
}

TEST_F(ScalePosesSceneTest, AClosingPopupShrinksAndADisabledAnimatorNoLonger) {
    Platform::GameObject& popup = engine.ActiveScene().CreateObject("Popup");
    Platform::Animator& animator = AddAnimator(popup, "Close", 1.0f);
    for (int i = 0; i < 6; ++i) engine.Step(0.1);
    ScalePoses poses;
    poses.Collect(engine);
    EXPECT_LT(poses.FactorOf(popup.GetTransform()), 0.9f);

    animator.SetEnabled(false);
    // Collecting again into the same object must drop the popup found by the first call, not just
    // add to it.
    poses.Collect(engine);
    EXPECT_TRUE(poses.Empty());
}

}  // namespace
