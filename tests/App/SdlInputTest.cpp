/*
 * Feeds hand-built SDL events to an SdlInput and checks what the Platform::Input behind it then
 * reports. Handle passes events on, and the next BeginFrame turns them into that frame's state, so
 * the checks on the pointer and on held keys come after a BeginFrame. The window size has to be
 * set before pointer events, as positions are converted with it.
 */
#include <gtest/gtest.h>

#include "Platform/Input/Input.h"
#include "SdlInput.h"

namespace {

using Platform::Key;

// Mouse positions are in window units from the top left. The default which stands for an ordinary
// mouse; SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Unlike the mouse's, a finger's x and y are fractions of the window, from 0 to 1, with y growing
// downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is filled in, so a feeder that went by the layout's keycode would find no key
// here.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

void ExpectPointerAt(const Platform::Input& input, glm::vec2 expected) {
    EXPECT_NEAR(input.PointerPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(input.PointerPosition().y, expected.y, 1e-3f);
}

TEST(SdlInputTest, PointerPositionsArePixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        glm::ivec2 window, pixels;
        SDL_Event down;
        glm::vec2 expected;
    };
    // On the HiDPI screen a window unit is 540 / 270 = 2 pixels, so (10, 20) is (20, 40) from the
    // top and y becomes 960 - 40 = 920. The finger lands at 0.5 * 540 = 270 and 960 - 0.25 * 960 =
    // 720.
    const Case cases[] = {
        {"mouse", {540, 960}, {540, 960}, MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), {10, 940}},
        {"mouse on a HiDPI screen", {270, 480}, {540, 960}, MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), {20, 920}},
        {"finger", {270, 480}, {540, 960}, Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), {270, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Input input;
        SdlInput feeder(input);
        feeder.SetWindowSize(c.window, c.pixels);
        EXPECT_TRUE(feeder.Handle(c.down));
        input.BeginFrame();
        EXPECT_TRUE(input.PointerWentDown());
        ExpectPointerAt(input, c.expected);
    }
}

TEST(SdlInputTest, TheFirstFingerIsThePointerAndTouchMiceAreIgnored) {
    Platform::Input input;
    SdlInput feeder(input);
    feeder.SetWindowSize({100, 200}, {100, 200});

    feeder.Handle(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.9f));
    feeder.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
    feeder.Handle(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f));                        // a second finger
    feeder.Handle(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.1f));
    input.BeginFrame();
    // The first finger gives 0.1 * 100 = 10 and 200 - 0.9 * 200 = 20; the touch mouse would have
    // given (50, 150) and the second finger (80, 180).
    ExpectPointerAt(input, glm::vec2(10, 20));

    feeder.Handle(Finger(SDL_FINGERUP, 2, 0.8f, 0.1f));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerHeld()) << "lifting the second finger released the pointer";

    feeder.Handle(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    // Move and lift fall in one frame, and the release must still be seen at the last position.
    feeder.Handle(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentUp());
    ExpectPointerAt(input, glm::vec2(50, 100));

    // The next first finger takes over.
    feeder.Handle(Finger(SDL_FINGERDOWN, 2, 1.0f, 1.0f));
    // Finger 2 was ignored while finger 1 was down, but its new touch now makes it the pointer.
    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentDown());
    ExpectPointerAt(input, glm::vec2(100, 0));
}

TEST(SdlInputTest, KeysGoByPositionAndRepeatsAreNotPresses) {
    Platform::Input input;
    SdlInput feeder(input);
    EXPECT_EQ(SdlInput::KeyOf(SDL_SCANCODE_W), Key::W);
    EXPECT_EQ(SdlInput::KeyOf(SDL_SCANCODE_UP), Key::Up);
    EXPECT_EQ(SdlInput::KeyOf(SDL_SCANCODE_SPACE), Key::Space);
    EXPECT_EQ(SdlInput::KeyOf(SDL_SCANCODE_RETURN), Key::Return);
    EXPECT_EQ(SdlInput::KeyOf(SDL_SCANCODE_F1), std::nullopt);

    feeder.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyWentDown(Key::A));
    // A repeat while the key is down must neither count as a new press nor end the hold.
    feeder.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, 1));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyWentDown(Key::A));
    EXPECT_TRUE(input.KeyHeld(Key::A));
    feeder.Handle(KeyEvent(SDL_KEYUP, SDL_SCANCODE_A));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyHeld(Key::A));
}

}  // namespace
