// The held-screen tracker: a press anywhere holds, the release lets go, a press and release
// in one frame leave it released, a held steering key counts as holding the screen.

#include <gtest/gtest.h>

#include "Sandforge/Core/PlayerInput/PlayerInput.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Platform::Key;

// Sends raw pointer and key events to the engine's input and reads the tracker's value only after
// at least one frame has run. Events sent before the same Frames call reach the tracker in one
// frame, which is how the combined cases are set up.
class PlayerInputTest : public StackFixture {
protected:
    PlayerInputTest() : tracker(Object("Player")) {}

    bool Pressed() const { return tracker.IsPressed().Value(); }

    Sandforge::PlayerInput tracker;
};

TEST_F(PlayerInputTest, APressAnywhereHoldsUntilTheRelease) {
    Platform::Input& input = engine.GetInput();
    input.PointerDown({5.0f, 900.0f});
    Frames(1);
    EXPECT_TRUE(Pressed());
    // Moving neither ends nor renews the press, so the value must survive several frames without a
    // new event.
    input.PointerMove({50.0f, 800.0f});
    Frames(5);
    EXPECT_TRUE(Pressed());
    input.PointerUp();
    Frames(1);
    EXPECT_FALSE(Pressed());
}

TEST_F(PlayerInputTest, APressAndReleaseWithinOneFrameLeaveItReleased) {
    Platform::Input& input = engine.GetInput();
    input.PointerDown({100.0f, 100.0f});
    input.PointerUp();
    Frames(1);
    EXPECT_FALSE(Pressed());
}

TEST_F(PlayerInputTest, AHeldSteeringKeyCountsAsAHeldScreen) {
    Platform::Input& input = engine.GetInput();
    // Each key is released and checked before the next goes down, so one key cannot hide that
    // another is not recognised.
    for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Down, Key::Left, Key::Right}) {
        input.KeyDown(key);
        Frames(1);
        EXPECT_TRUE(Pressed()) << static_cast<int>(key);
        input.KeyUp(key);
        Frames(1);
        EXPECT_FALSE(Pressed()) << static_cast<int>(key);
    }
    // The counterexample: a key outside the steering set does not hold the screen.
    input.KeyDown(Key::Space);
    Frames(1);
    EXPECT_FALSE(Pressed());
}

TEST_F(PlayerInputTest, ReleasingTheKeyWhileThePointerIsDownKeepsItHeld) {
    Platform::Input& input = engine.GetInput();
    input.KeyDown(Key::W);
    input.PointerDown({10.0f, 10.0f});
    Frames(1);
    // Pointer and keys are separate reasons to hold; losing one must not clear the other.
    input.KeyUp(Key::W);
    Frames(1);
    EXPECT_TRUE(Pressed());
}

}  // namespace
}  // namespace SandforgeTest
