/*
 * Drives a joystick through the engine's input, by pointer and by keys, and checks its axes, its
 * base and knob positions and whether it shows. Events are handed to the input first and take
 * effect on the joystick at the next engine step, so the tests step after sending them. With a
 * range of 100 and a dead zone of 10, the expected tilt is (distance - 10) / 90, held between 0
 * and 1, along the direction of the drag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/UI/Joystick.h"

namespace {

using Platform::Joystick;
using Platform::Key;

constexpr double kFrame = 1.0 / 60.0;

// The engine is declared first because the input and the joystick are references obtained from it.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        joystick.SetRange(100.0f);
        joystick.SetDeadZone(10.0f);
        engine.Step(kFrame);
    }

    // The frame between press and move lets the base settle at `from` before the finger leaves it.
    // The finger is still down on return, so the caller lifts it when the drag should end.
    void Drag(glm::vec2 from, glm::vec2 to) {
        input.PointerDown(from);
        engine.Step(kFrame);
        input.PointerMove(to);
        engine.Step(kFrame);
    }

    Platform::Engine engine;
    Platform::Input& input = engine.GetInput();
    Joystick& joystick = *engine.ActiveScene().CreateObject("Joystick").AddComponent<Joystick>();
};

TEST_F(JoystickTest, AxesFromADrag) {
    const float d = std::sqrt(0.5f);
    struct Case {
        glm::vec2 offset;
        glm::vec2 axes;
        glm::vec2 knob;  // relative to the base
    };
    // Worked rows: (-55, 0) gives (55 - 10) / 90 = 0.5 to the left. (6, -8) is exactly 10 long, so
    // the axes stay at zero while the knob still moves. (80, 80) is about 113 long, so it is cut
    // to 100 and each axis becomes 0.707.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},         {{6, -8}, {0, 0}, {6, -8}},  // inside the dead zone
        {{0, 100}, {0, 1}, {0, 100}},                                  // full tilt up
        {{-55, 0}, {-0.5f, 0}, {-55, 0}},                              // halfway between dead zone and range
        {{300, 0}, {1, 0}, {100, 0}},                                  // beyond the range: clamped, knob at the rim
        {{0, -150}, {0, -1}, {0, -100}},  {{80, 80}, {d, d}, {100 * d, 100 * d}},
    };
    for (const Case& c : cases) {
        const glm::vec2 base(200.0f, 300.0f);
        Drag(base, base + c.offset);
        EXPECT_TRUE(joystick.IsVisible());
        EXPECT_EQ(joystick.BasePosition(), base);
        EXPECT_NEAR(joystick.Horizontal(), c.axes.x, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(joystick.Vertical(), c.axes.y, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(joystick.KnobPosition().x - base.x, c.knob.x, 1e-3f);
        EXPECT_NEAR(joystick.KnobPosition().y - base.y, c.knob.y, 1e-3f);
        // Lifting the finger and stepping brings the joystick back to rest, so the next row starts
        // with a new press.
        input.PointerUp();
        engine.Step(kFrame);
        EXPECT_FALSE(joystick.IsVisible());
        EXPECT_EQ(joystick.Direction(), glm::vec2(0.0f));
    }
}

TEST_F(JoystickTest, AppearsWhereTheFingerGoesDownAndFollowsIt) {
    Drag({100, 100}, {100, 150});
    EXPECT_EQ(joystick.BasePosition(), glm::vec2(100, 100));
    // 50 pixels up is (50 - 10) / 90.
    EXPECT_NEAR(joystick.Vertical(), 40.0f / 90.0f, 1e-5f);
    // The tilt is measured from the base at (100, 100), not from the last position: 60 to the
    // right gives 50 / 90 and the vertical part vanishes.
    input.PointerMove({160, 100});
    engine.Step(kFrame);
    EXPECT_NEAR(joystick.Horizontal(), 50.0f / 90.0f, 1e-5f);
    EXPECT_NEAR(joystick.Vertical(), 0.0f, 1e-5f);
    input.PointerUp();
    engine.Step(kFrame);

    Drag({400, 700}, {400, 600});
    EXPECT_EQ(joystick.BasePosition(), glm::vec2(400, 700));
    EXPECT_FLOAT_EQ(joystick.Vertical(), -1.0f);
    input.PointerUp();

    // A tap shorter than a frame never shows the joystick.
    input.PointerDown({10, 10});
    input.PointerUp();
    engine.Step(kFrame);
    EXPECT_FALSE(joystick.IsVisible());
}

TEST_F(JoystickTest, BaseCanFollowADragBeyondTheRange) {
    joystick.SetBaseFollows(true);
    // The finger ends 250 pixels from the base, so the base is pulled along until it trails by the
    // range: 350 - 100 = 250.
    Drag({100, 100}, {350, 100});
    EXPECT_EQ(joystick.BasePosition(), glm::vec2(250, 100));
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 1.0f);
    // Coming back, the tilt reverses at once from the new base.
    input.PointerMove({200, 100});
    engine.Step(kFrame);
    // The finger at 200 is now 50 left of the moved base, hence -(50 - 10) / 90.
    EXPECT_NEAR(joystick.Horizontal(), -40.0f / 90.0f, 1e-5f);
}

TEST_F(JoystickTest, ArrowKeysAndWasdDriveTheAxes) {
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<Key> keys;
        glm::vec2 axes;
    };
    // Opposite keys cancel, and two keys for one direction count once: Up, W and Left give (-1,
    // 1), scaled to length 1, not (-1, 2).
    const Case cases[] = {
        {{}, {0, 0}},
        {{Key::W}, {0, 1}},
        {{Key::Up}, {0, 1}},
        {{Key::A}, {-1, 0}},
        {{Key::Right}, {1, 0}},
        {{Key::S, Key::D}, {d, -d}},
        {{Key::Left, Key::Right}, {0, 0}},
        {{Key::Up, Key::W, Key::Left}, {-d, d}},
    };
    for (const Case& c : cases) {
        for (Key key : c.keys) input.KeyDown(key);
        engine.Step(kFrame);
        EXPECT_NEAR(joystick.Horizontal(), c.axes.x, 1e-5f);
        EXPECT_NEAR(joystick.Vertical(), c.axes.y, 1e-5f);
        EXPECT_FALSE(joystick.IsVisible());
        // Released before the next row's step, so no key carries over into it.
        for (Key key : c.keys) input.KeyUp(key);
    }

    // A drag takes over from held keys.
    input.KeyDown(Key::A);
    Drag({100, 100}, {100, 200});
    // The held key adds nothing during the drag, but acts again once the finger is up, without a
    // new key press.
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(joystick.Vertical(), 1.0f);
    input.PointerUp();
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(joystick.Horizontal(), -1.0f);
}

TEST_F(JoystickTest, DisablingReleasesIt) {
    Drag({100, 100}, {100, 200});
    // Checked without a step between: switching the object off must clear the joystick at once.
    // The finger stays down throughout.
    joystick.gameObject().SetActive(false);
    EXPECT_FALSE(joystick.IsVisible());
    EXPECT_EQ(joystick.Direction(), glm::vec2(0.0f));
    joystick.gameObject().SetActive(true);
    engine.Step(kFrame);
    EXPECT_FALSE(joystick.IsVisible()) << "a drag begun before it was enabled is not picked up";
}

}  // namespace
