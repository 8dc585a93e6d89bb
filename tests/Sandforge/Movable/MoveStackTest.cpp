// Trailing a point: the share of the gap closed per frame, and no overshoot on long frames.

#include <gtest/gtest.h>

#include "Sandforge/Movable/MoveStack.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

class MoveStackTest : public StackFixture {
protected:
    MoveStackTest() : point(Object("Point", glm::vec3(9.0f, 0.0f, 0.0f))), follower(Object("Follower")) {
        auto& trail = *follower.AddComponent<Sandforge::MoveStack>();
        SetField(trail, "_point", Platform::Ref<Platform::Transform>(&point.GetTransform()));
    }

    float X() const { return follower.GetTransform().Position().x; }

    Platform::GameObject& point;
    Platform::GameObject& follower;
};

TEST_F(MoveStackTest, AtTwentyPerSecondAndSixtyFramesEachFrameClosesAThirdOfTheGap) {
    Frames(1);
    float gap = 9.0f - X();
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        const float now = 9.0f - X();
        EXPECT_NEAR(now, gap * 2.0f / 3.0f, 1e-4f);
        gap = now;
    }
}

TEST_F(MoveStackTest, ALongFrameReachesThePointInsteadOfOvershooting) {
    Frames(1);
    engine.Step(0.1);  // 20 x 0.1 = 2: unclamped, the follower would land at twice the gap
    EXPECT_NEAR(X(), 9.0f, 1e-4f);
    engine.Step(0.1);
    EXPECT_NEAR(X(), 9.0f, 1e-4f);
}

}  // namespace
}  // namespace SandforgeTest
