/*
 * Checks how a follow camera trails its target: it snaps into place on its first frame, on a new
 * target or with zero damping, eases after a target that has moved, and stays put once the target
 * is destroyed. The fixture wires player and camera before each test; the tests then move objects,
 * step the engine and read the camera's position.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/FollowCamera.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
const glm::vec3 kOffset(0.0f, 10.0f, -8.0f);

class FollowCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
        follow.SetOffset(kOffset);
        follow.SetDamping(0.2f);
        follow.SetTarget(&player.GetTransform());
        follow.SetLookAt(&player.GetTransform());
    }

    glm::vec3 CameraPosition() const { return follow.transform().Position(); }

    // Declared before the two references, which are initialised from its scene in declaration
    // order.
    Platform::Engine engine;
    Platform::GameObject& player = engine.ActiveScene().CreateObject("Player");
    Platform::FollowCamera& follow =
        *engine.ActiveScene().CreateObject("Main Camera").AddComponent<Platform::FollowCamera>();
};

TEST_F(FollowCameraTest, SnapsOnItsFirstFrameAndLooksAtTheTarget) {
    engine.Step(kFrame);
    EXPECT_EQ(CameraPosition(), glm::vec3(5.0f, 0.0f, 5.0f) + kOffset);
    // The camera sits at target plus offset, so the way back to the target is the negated offset.
    const glm::vec3 toPlayer = glm::normalize(-kOffset);
    EXPECT_NEAR(glm::dot(follow.transform().Forward(), toPlayer), 1.0f, 1e-5f);
}

TEST_F(FollowCameraTest, ConvergesOnAMovedTarget) {
    engine.Step(kFrame);
    player.GetTransform().SetPosition({15.0f, 0.0f, 5.0f});
    const glm::vec3 goal = glm::vec3(15.0f, 0.0f, 5.0f) + kOffset;
    float gap = glm::distance(CameraPosition(), goal);
    engine.Step(kFrame);
    // One frame of 1/60 s against 0.2 s of damping leaves about 10 * exp(-1/12) = 9.2 m.
    EXPECT_GT(glm::distance(CameraPosition(), goal), 8.0f) << "damped, not a jump";
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step(kFrame);
        const float now = glm::distance(CameraPosition(), goal);
        EXPECT_LT(now, gap);
        gap = now;
    }
    // One second is five time constants: under 1% of the 10 m gap is left.
    EXPECT_LT(gap, 0.1f);
    EXPECT_NEAR(
        glm::dot(follow.transform().Forward(), glm::normalize(player.GetTransform().Position() - CameraPosition())),
        1.0f, 1e-5f);
}

TEST_F(FollowCameraTest, NewTargetOrNoDampingMeansNoLag) {
    // Uses up the first-frame snap, so the jump below can only come from the change of target.
    engine.Step(kFrame);
    Platform::GameObject& other = engine.ActiveScene().CreateObject("Other");
    other.GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
    follow.SetTarget(&other.GetTransform());
    engine.Step(kFrame);
    EXPECT_EQ(CameraPosition(), glm::vec3(-20.0f, 0.0f, 0.0f) + kOffset);

    follow.SetDamping(0.0f);
    other.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    engine.Step(kFrame);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, 30.0f) + kOffset);

    engine.Destroy(other);
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 0.0f, 30.0f) + kOffset) << "a lost target leaves the camera be";
}

}  // namespace
