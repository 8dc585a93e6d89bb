// Steering an agent by a direction: what a zero or a short direction does, how fast it
// turns, and when a walk to a destination counts as ended.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Sandforge/Movable/AgentMover.h"
#include "Sandforge/Movable/MovementFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::AgentMover;

class AgentMoverTest : public MovementFixture {
protected:
    // The mover is built from the agent, so the agent must stay declared before it.
    AgentMoverTest() : agent(Agent("Carrier", glm::vec3(0.0f))), mover(agent, agent.transform()) { Frames(2); }

    /// Steers along `direction` for `frames` frames; the distance covered.
    float Walk(glm::vec3 direction, int frames) {
        // Measures the straight line between start and end, not the path, so a walk out and back
        // would give zero.
        const glm::vec3 start = agent.transform().Position();
        for (int i = 0; i < frames; ++i) {
            mover.Move(direction);
            Frames(1);
        }
        return glm::length(agent.transform().Position() - start);
    }

    // Degrees around the vertical axis: 0 along +z, 90 along +x, and 180 or -180 when facing -z.
    float Heading() const {
        const glm::vec3 f = agent.transform().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }

    Platform::NavMeshAgent& agent;
    AgentMover mover;
};

TEST_F(AgentMoverTest, AZeroDirectionNeitherTurnsNorMoves) {
    const glm::vec3 position = agent.transform().Position();
    const glm::quat rotation = agent.transform().Rotation();
    Walk(glm::vec3(0.0f), 30);
    Walk(glm::vec3(4e-6f, 0.0f, 0.0f), 30);  // below the engine's vector equality
    // Compared exactly, without a tolerance: even a tiny drift over the 60 frames would fail.
    EXPECT_EQ(agent.transform().Position(), position);
    EXPECT_EQ(agent.transform().Rotation(), rotation);
}

TEST_F(AgentMoverTest, TheDirectionsLengthScalesTheSpeed) {
    // Sixty frames are one second, so the distance covered equals the speed.
    const float full = Walk(glm::vec3(0.0f, 0.0f, 1.0f), 60);
    const float half = Walk(glm::vec3(0.0f, 0.0f, 0.5f), 60);
    EXPECT_NEAR(full, kSpeed, 0.01f);
    EXPECT_NEAR(half, full / 2.0f, 0.01f);
}

TEST_F(AgentMoverTest, AReversalTurnsAtMostTheAngularSpeedPerFrameWhileAlreadyMovingTheNewWay) {
    ASSERT_NEAR(Heading(), 0.0f, 0.01f);
    const float maxTurn = kAngularSpeed * static_cast<float>(kFrame);
    float previous = Heading();
    int frames = 0;
    while (std::abs(std::abs(Heading()) - 180.0f) > 0.01f && frames < 60) {
        const float z = agent.transform().Position().z;
        // An exact reversal could turn either way; the small x part makes one way the shorter.
        mover.Move(glm::vec3(0.01f, 0.0f, -1.0f));
        Frames(1);
        ++frames;
        EXPECT_LT(agent.transform().Position().z, z) << "frame " << frames;
        float turned = std::abs(Heading() - previous);
        // The heading jumps at 180 degrees: going from 170 to -170 looks like 340, but is a turn
        // of 20.
        if (turned > 180.0f) turned = 360.0f - turned;
        EXPECT_LE(turned, maxTurn + 0.01f) << "frame " << frames;
        previous = Heading();
    }
    // Turning by maxTurn each frame, half a circle needs 180 / maxTurn frames; one frame less is
    // tolerated.
    EXPECT_GE(frames, 180.0f / maxTurn - 1.0f);
}

TEST_F(AgentMoverTest, AWalkEndsWithinTheStoppingDistancePlusTheTolerance) {
    agent.SetStoppingDistance(0.5f);
    mover.MoveToPos(glm::vec3(4.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_FALSE(mover.IsMoveEnd());
    RunFor(3.0);
    EXPECT_TRUE(mover.IsMoveEnd());
    // The agent stops 0.5 short of the target at 4, so it rests near 3.5.
    EXPECT_NEAR(agent.transform().Position().x, 3.5f, AgentMover::kCorrectDistance);

    // Stopping must leave no distance to go, so that the walk still counts as ended.
    mover.StopMove();
    Frames(3);
    EXPECT_NEAR(agent.RemainingDistance(), 0.0f, 1e-3f);
    EXPECT_TRUE(mover.IsMoveEnd());
}

}  // namespace
}  // namespace SandforgeTest
