// The player's joystick walk: nothing before the start message, the speed of a full tilt,
// movement relative to the camera, the turn rate, stopping at release and the fade-out of
// the reported direction, and the stop message ending it for good.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Platform/UI/Joystick.h"
#include "Sandforge/Movable/MovementFixture.h"

namespace SandforgeTest {
namespace {

using Platform::Key;
using Sandforge::StateGame;

// Drives a PlayerMove with simulated keys and pointer input and reads the outcome from the agent's
// transform and from the reported direction. A test that expects walking publishes START_GAME
// first, because input held before that message moves nothing. The expected distances and turn
// steps are computed from the fixture's speed, angular speed and camera pitch, so they follow when
// those constants change.
class PlayerMoveTest : public MovementFixture {
protected:
    PlayerMoveTest() : move(Player()) {}

    /// Holds `key` for `seconds`; the distance walked meanwhile.
    glm::vec3 Hold(Key key, double seconds) {
        // The result is a displacement, not a path length. No frame runs after the release, so a
        // second Hold of the same key continues the walk without a stopped frame between.
        const glm::vec3 start = PlayerPosition();
        PressKey(key);
        RunFor(seconds);
        ReleaseKey(key);
        return PlayerPosition() - start;
    }

    Sandforge::PlayerMove& move;
};

TEST_F(PlayerMoveTest, NothingMovesBeforeTheStartMessage) {
    EXPECT_EQ(move.CurrentJoystick(), nullptr);
    EXPECT_EQ(glm::length(Hold(Key::D, 0.5)), 0.0f);
}

TEST_F(PlayerMoveTest, AFullSidewaysTiltWalksAtTheAgentsSpeed) {
    Publish(StateGame::START_GAME);
    Hold(Key::D, 0.2);  // turned to face the way first
    const glm::vec3 walked = Hold(Key::D, 1.0);
    EXPECT_NEAR(walked.x, kSpeed, 0.05f);
    EXPECT_NEAR(walked.z, 0.0f, 0.01f);
    EXPECT_NEAR(glm::length(move.GetDir()), 1.0f, 1e-4f);
}

TEST_F(PlayerMoveTest, ForwardIsAwayFromTheCameraAtTheCosineOfItsTilt) {
    Publish(StateGame::START_GAME);
    const glm::vec3 walked = Hold(Key::W, 1.0);
    // The camera's forward direction loses length when laid on the ground and is not stretched
    // back to full tilt: 6 * cos 50° is about 3.86 units in the second.
    EXPECT_NEAR(walked.z, kSpeed * std::cos(glm::radians(kCameraPitch)), 0.05f);
    EXPECT_NEAR(walked.x, 0.0f, 0.01f);
}

TEST_F(PlayerMoveTest, DraggingThePointerUpwardWalksForwardAndAPressWithoutDragStandsStill) {
    Publish(StateGame::START_GAME);
    Platform::Input& input = engine.GetInput();
    input.PointerDown({300.0f, 300.0f});
    const glm::vec3 start = PlayerPosition();
    const glm::quat facing = playerAgent->transform().Rotation();
    RunFor(0.5);
    // Compared exactly, without tolerance: a press with no drag must not cause even a tiny step or
    // turn.
    EXPECT_EQ(PlayerPosition(), start);
    EXPECT_EQ(playerAgent->transform().Rotation(), facing);

    // Only y changes, by 150, so the tilt is straight forward and the W key's expected distance
    // applies.
    input.PointerMove({300.0f, 450.0f});
    RunFor(1.0);
    EXPECT_NEAR(PlayerPosition().z - start.z, kSpeed * std::cos(glm::radians(kCameraPitch)), 0.15f);
    input.PointerUp();
}

TEST_F(PlayerMoveTest, TurningNeverExceedsTheAngularSpeed) {
    Publish(StateGame::START_GAME);
    // The quarter turn from +z to +x needs 0.25 s at 360 degrees per second, so the agent faces +x
    // before A asks for the opposite way.
    Hold(Key::D, 0.5);
    PressKey(Key::A);
    const float maxTurn = kAngularSpeed * static_cast<float>(kFrame);
    glm::vec3 facing = playerAgent->transform().Forward();
    int turning = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        const glm::vec3 now = playerAgent->transform().Forward();
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp.
        const float turned = glm::degrees(std::acos(std::clamp(glm::dot(facing, now), -1.0f, 1.0f)));
        EXPECT_LE(turned, maxTurn + 0.05f) << "frame " << frame;
        if (turned > 0.01f) ++turning;
        facing = now;
    }
    // A half turn must be spread over frames. With a step of 6 degrees it takes 30 frames, and one
    // fewer is accepted because the last steps may be too small to count.
    EXPECT_GE(turning, static_cast<int>(180.0f / maxTurn) - 1);
    EXPECT_NEAR(facing.x, -1.0f, 1e-3f);
}

TEST_F(PlayerMoveTest, ReleasingStopsAtOnceWhileTheReportedDirectionFadesOut) {
    Publish(StateGame::START_GAME);
    PressKey(Key::D);
    RunFor(0.5);
    ReleaseKey(Key::D);
    // This frame takes in the release; the position read after it is the one that must then hold
    // exactly.
    Frames(1);
    const glm::vec3 stoppedAt = PlayerPosition();
    float previous = glm::length(move.GetDir());
    EXPECT_GT(previous, 0.8f);
    double faded = -1.0;
    for (int frame = 1; frame <= 30; ++frame) {
        Frames(1);
        EXPECT_EQ(PlayerPosition(), stoppedAt);
        const float now = glm::length(move.GetDir());
        EXPECT_LE(now, previous);
        previous = now;
        // Keeps the first frame at which the direction is exactly zero. If that never happens,
        // faded stays at -1 and the lower bound below fails.
        if (now == 0.0f && faded < 0.0) faded = frame * kFrame;
    }
    EXPECT_GT(faded, 0.1);
    EXPECT_LT(faded, 0.3);
}

TEST_F(PlayerMoveTest, TheStopMessageEndsTheWalkForGood) {
    Publish(StateGame::START_GAME);
    Publish(StateGame::STOP_GAME);
    EXPECT_FALSE(joystickTemplate->ActiveSelf());
    Publish(StateGame::START_GAME);
    EXPECT_EQ(glm::length(Hold(Key::D, 0.5)), 0.0f);
}

TEST_F(PlayerMoveTest, AJoystickObjectSwitchedOffByAnEarlierStopStillGivesAWorkingCopy) {
    joystickTemplate->SetActive(false);
    Publish(StateGame::START_GAME);
    ASSERT_NE(move.CurrentJoystick(), nullptr);
    EXPECT_TRUE(move.CurrentJoystick()->IsActiveAndEnabled());
    Hold(Key::D, 0.2);
    EXPECT_NEAR(Hold(Key::D, 1.0).x, kSpeed, 0.05f);
}

TEST_F(PlayerMoveTest, EachStartMessageSteersWithAFreshCopyButOneWalk) {
    Publish(StateGame::START_GAME);
    const Platform::Joystick* first = move.CurrentJoystick();
    Publish(StateGame::START_GAME);
    ASSERT_NE(move.CurrentJoystick(), nullptr);
    // Only the addresses are compared; the old copy is not read through, so it need not still
    // exist.
    EXPECT_NE(move.CurrentJoystick(), first);
    Hold(Key::D, 0.2);
    EXPECT_NEAR(Hold(Key::D, 1.0).x, kSpeed, 0.05f);  // not twice as fast
}

}  // namespace
}  // namespace SandforgeTest
