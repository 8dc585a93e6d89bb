#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "GraphicsWindow.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Joystick.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"
#include "Render/FrameStats.h"
#include "Render/RenderTarget.h"
#include "Render/Renderer.h"
#include "Render/ScalePoses.h"
#include "Render/Screenshot.h"

namespace {

using Platform::GameObject;
using Platform::Material;
using Platform::PrimitiveShape;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr glm::vec4 kSky{0.2f, 0.4f, 0.8f, 1.0f};

// A small site built in code: a camera behind and above the origin, a red box on the
// left, a blue sphere on the right, a glowing cylinder at the back, a half-filled green
// bar with a label at the top of the screen and a 3D label.
class SceneRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.GetScreen().SetSize(kWidth, kHeight);
        Platform::Scene& scene = engine.ActiveScene();

        GameObject& eye = scene.CreateObject("Camera");
        eye.GetTransform().SetPosition(glm::vec3(0.0f, 4.0f, -10.0f));
        eye.GetTransform().SetRotation(Platform::LookRotation(glm::vec3(0.0f, 1.0f, 0.0f) - glm::vec3(0, 4, -10)));
        camera = eye.AddComponent<Platform::Camera>();
        camera->SetBackgroundColor(kSky);

        box = &AddShape("Box", PrimitiveShape::Box, {-2.0f, 0.75f, 0.0f}, glm::vec3(1.5f), {0.9f, 0.1f, 0.1f, 1.0f});
        sphere = &AddShape("Sphere", PrimitiveShape::Sphere, {2.0f, 1.0f, 0.0f}, glm::vec3(2.0f),
                           {0.1f, 0.2f, 0.95f, 1.0f});
        GameObject& lamp = AddShape("Lamp", PrimitiveShape::Cylinder, {0.0f, 1.0f, 4.0f}, glm::vec3(1.0f),
                                    {1, 0.85f, 0.2f, 1});
        lamp.GetComponent<Platform::MeshRenderer>()->SetMaterials({Material{{1.0f, 0.85f, 0.2f, 1.0f}, 1.0f}});
        AddShape("Pillar", PrimitiveShape::Capsule, {0.0f, 1.0f, 1.5f}, glm::vec3(0.8f), {0.2f, 0.8f, 0.3f, 1.0f});

        GameObject& label = scene.CreateObject("Label");
        label.GetTransform().SetPosition(glm::vec3(-2.0f, 2.2f, 0.0f));
        Platform::Text3D* tag = label.AddComponent<Platform::Text3D>();
        tag->SetText("x12");
        tag->SetFontSize(0.6f);

        GameObject& hud = scene.CreateObject("Hud");
        hud.AddComponent<Platform::Canvas>();
        GameObject& bar = scene.CreateObject("Bar", &hud);
        barRect = bar.AddComponent<Platform::UIRect>();
        barRect->SetSize(glm::vec2(300.0f, 40.0f));
        barRect->SetAnchor(glm::vec2(0.5f, 1.0f));
        barRect->SetAnchoredPosition(glm::vec2(0.0f, -60.0f));
        Platform::Image* fill = bar.AddComponent<Platform::Image>();
        fill->SetColor(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
        fill->SetFillAmount(0.5f);
        GameObject& money = scene.CreateObject("Money", &hud);
        moneyRect = money.AddComponent<Platform::UIRect>();
        moneyRect->SetSize(glm::vec2(200.0f, 50.0f));
        moneyRect->SetAnchor(glm::vec2(0.5f, 1.0f));
        moneyRect->SetAnchoredPosition(glm::vec2(0.0f, -130.0f));
        Platform::Text* text = money.AddComponent<Platform::Text>();
        text->SetText("$ 1,250");
        text->SetFontSize(40.0f);
        text->SetColor(glm::vec4(1.0f));
        scene.CreateObject("Stick").AddComponent<Platform::Joystick>();
        engine.Step(1.0 / 60.0);
    }

    GameObject& AddShape(const char* name, PrimitiveShape shape, glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
        GameObject& object = engine.ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        auto* renderer = object.AddComponent<Platform::MeshRenderer>();
        renderer->SetShape(shape);
        renderer->SetMaterials({Material{color}});
        return object;
    }

    // Draws one frame offscreen; false when this machine has no OpenGL ES.
    bool Draw(std::string* error, bool readout = false) {
        const auto window = GraphicsWindow::OpenHidden(kWidth, kHeight, error);
        if (!window) return false;
        Render::Renderer renderer(window->Window());
        EXPECT_TRUE(renderer.IsReady());
        if (readout) {
            renderer.ToggleReadout();
            renderer.SetFrameTimes(16.7, 2.5);
        }
        const Render::RenderTarget target(kWidth, kHeight, 0);
        EXPECT_TRUE(target.IsComplete());
        target.Bind();
        renderer.DrawFrame(engine, kWidth, kHeight);
        target.BindForReading();
        pixels = Render::Screenshot::ReadPixels(kWidth, kHeight);
        stats = renderer.Stats();
        // Kept for a look when a check fails.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string ignored;
        Render::Screenshot::WritePng(::testing::TempDir() + "sandforge_" + name + ".png", kWidth, kHeight, pixels,
                                     &ignored);
        return true;
    }

    // The colour at pixels from the bottom-left corner, 0..1.
    glm::vec3 At(glm::vec2 screen) const {
        const int x = glm::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
        const int y = glm::clamp(static_cast<int>(screen.y), 0, kHeight - 1);
        const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    glm::vec3 AtWorld(const GameObject& object) const {
        return At(glm::vec2(camera->WorldToScreenPoint(object.GetTransform().Position())));
    }

    Platform::Engine engine;
    Platform::Camera* camera = nullptr;
    GameObject* box = nullptr;
    GameObject* sphere = nullptr;
    Platform::UIRect* barRect = nullptr;
    Platform::UIRect* moneyRect = nullptr;
    std::vector<std::uint8_t> pixels;
    Render::FrameStats stats;
};

TEST_F(SceneRenderTest, ObjectsAppearWhereTheCameraProjectsThem) {
    std::string error;
    if (!Draw(&error)) GTEST_SKIP() << "no OpenGL ES here: " << error;

    // Each shape's centre pixel has its colour: the drawing and Camera's maths agree,
    // including which side is left.
    const glm::vec3 red = AtWorld(*box);
    EXPECT_GT(red.r, red.g + 0.3f) << red.r << " " << red.g << " " << red.b;
    EXPECT_GT(red.r, red.b + 0.3f);
    const glm::vec3 blue = AtWorld(*sphere);
    EXPECT_GT(blue.b, blue.r + 0.3f) << blue.r << " " << blue.g << " " << blue.b;
    EXPECT_LT(camera->WorldToScreenPoint(box->GetTransform().Position()).x, kWidth / 2.0f);

    // The top row is open sky in the camera's background colour.
    const glm::vec3 sky = At(glm::vec2(5.0f, kHeight - 2.0f));
    EXPECT_NEAR(sky.r, kSky.r, 0.02f);
    EXPECT_NEAR(sky.g, kSky.g, 0.02f);
    EXPECT_NEAR(sky.b, kSky.b, 0.02f);
    // Below the horizon, near the camera, the ground is not sky.
    EXPECT_GT(glm::length(At(glm::vec2(5.0f, 5.0f)) - glm::vec3(kSky)), 0.2f);
}

TEST_F(SceneRenderTest, HudDrawsImagesToTheirFillAndTextsAndTheDraggedJoystick) {
    // A drag from low on the screen to the right shows the joystick's knob at the finger.
    engine.GetInput().PointerDown(glm::vec2(100.0f, 150.0f));
    engine.Step(1.0 / 60.0);
    engine.GetInput().PointerMove(glm::vec2(160.0f, 150.0f));
    engine.Step(1.0 / 60.0);
    std::string error;
    if (!Draw(&error)) GTEST_SKIP() << "no OpenGL ES here: " << error;

    const Platform::Rect bar = barRect->ScreenRect();
    const float y = bar.Center().y;
    const glm::vec3 filled = At(glm::vec2(bar.min.x + bar.Size().x * 0.25f, y));
    EXPECT_GT(filled.g, 0.95f);
    EXPECT_LT(filled.r, 0.05f);
    const glm::vec3 empty = At(glm::vec2(bar.min.x + bar.Size().x * 0.75f, y));
    EXPECT_FALSE(empty.g > 0.95f && empty.r < 0.05f) << "the unfilled half is drawn";

    // White glyphs over the sky inside the label's rectangle.
    const Platform::Rect label = moneyRect->ScreenRect();
    int white = 0;
    for (float py = label.min.y; py < label.max.y; py += 1.0f) {
        for (float px = label.min.x; px < label.max.x; px += 1.0f) {
            const glm::vec3 c = At(glm::vec2(px, py));
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
        }
    }
    EXPECT_GT(white, 100);

    const glm::vec3 knob = At(glm::vec2(160.0f, 150.0f));
    EXPECT_GT(glm::min(knob.r, glm::min(knob.g, knob.b)), 0.8f) << "no knob under the finger";
}

// F3's readout: a few lines of figures in the top-left corner, only when asked for.
TEST_F(SceneRenderTest, TheReadoutShowsInTheCornerWhenToggled) {
    std::string error;
    const auto readoutInk = [&] {
        int ink = 0;
        for (int y = kHeight - 120; y < kHeight; ++y) {
            for (int x = 0; x < kWidth / 2; ++x) {
                const glm::vec3 c = At(glm::vec2(x, y));
                if (c.r > 0.9f && c.g > 0.9f && c.b > 0.45f && c.b < 0.75f) ++ink;
            }
        }
        return ink;
    };
    if (!Draw(&error)) GTEST_SKIP() << "no OpenGL ES here: " << error;
    EXPECT_EQ(readoutInk(), 0);
    ASSERT_TRUE(Draw(&error, true)) << error;
    EXPECT_GT(readoutInk(), 50) << "no readout in the corner";
    EXPECT_GT(stats.drawCalls, 0);
    EXPECT_GT(stats.itemsDrawn, 0);
    EXPECT_DOUBLE_EQ(stats.frameMs, 16.7);
}

// A screen canvas closing by its animator shrinks its widgets towards the screen's middle.
TEST_F(SceneRenderTest, AClosingPopupShrinksItsWidgets) {
    GameObject* hud = engine.ActiveScene().Find("Hud");
    ASSERT_NE(hud, nullptr);
    auto* animator = hud->AddComponent<Platform::Animator>();
    Platform::AnimationClip close;
    close.name = "Close";
    close.duration = 1.0f;
    animator->SetStateMachine({close}, {{"Closing", "Close", 1.0f}}, {});
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
    std::string error;
    if (!Draw(&error)) GTEST_SKIP() << "no OpenGL ES here: " << error;

    // The bar is filled on its left half; part way through the close it is drawn smaller,
    // nearer the middle of the screen, and no longer where it stood.
    const float factor = Render::ScalePoses::Shrink(animator->NormalizedTime());
    ASSERT_GT(factor, 0.2f);
    ASSERT_LT(factor, 0.8f);
    const glm::vec2 middle(kWidth / 2.0f, kHeight / 2.0f);
    const Platform::Rect bar = barRect->ScreenRect();
    const glm::vec2 filled(bar.min.x + bar.Size().x * 0.25f, bar.Center().y);
    const glm::vec3 moved = At(middle + (filled - middle) * factor);
    const glm::vec3 left = At(filled);
    EXPECT_GT(moved.g, 0.95f);
    EXPECT_LT(moved.r, 0.05f);
    EXPECT_FALSE(left.g > 0.95f && left.r < 0.05f) << "the bar did not shrink";
}

// Items are drawn instanced: a thousand more gems, figures and rocks add instances, not
// draw calls, and still show where they lie.
TEST_F(SceneRenderTest, AThousandMoreItemsKeepTheDrawCallsFlat) {
    std::string error;
    const GameObject& gem = AddShape("Gem", PrimitiveShape::Gem, {0.0f, 0.5f, -3.0f}, glm::vec3(0.5f),
                                     {0.1f, 0.8f, 0.3f, 1.0f});
    AddShape("Rock", PrimitiveShape::Rock, {-3.0f, 0.5f, 3.0f}, glm::vec3(1.0f), {0.5f, 0.45f, 0.4f, 1.0f});
    AddShape("Walker", PrimitiveShape::Character, {3.0f, 1.0f, 3.0f}, glm::vec3(1.0f), {0.9f, 0.2f, 0.2f, 1.0f});
    engine.Step(1.0 / 60.0);
    if (!Draw(&error)) GTEST_SKIP() << "no OpenGL ES here: " << error;
    const Render::FrameStats before = stats;
    EXPECT_GT(before.drawCalls, 0);

    const PrimitiveShape shapes[] = {PrimitiveShape::Gem, PrimitiveShape::Rock, PrimitiveShape::Character,
                                     PrimitiveShape::Box};
    for (int i = 0; i < 1000; ++i) {
        const int column = i % 40;
        const int row = i / 40;
        const glm::vec3 at(-6.0f + static_cast<float>(column) * 0.3f, 0.2f, 2.0f + static_cast<float>(row) * 0.3f);
        AddShape("Item", shapes[i % 4], at, glm::vec3(0.25f),
                 {0.2f + 0.0007f * static_cast<float>(i), 0.6f, 0.9f, 1.0f});
    }
    engine.Step(1.0 / 60.0);
    ASSERT_TRUE(Draw(&error)) << error;
    EXPECT_EQ(stats.drawCalls, before.drawCalls);
    EXPECT_GE(stats.itemsDrawn, before.itemsDrawn + 1000);
    const glm::vec3 green = AtWorld(gem);
    EXPECT_GT(green.g, green.r + 0.2f) << "the gem shows in its colour";
}

}  // namespace
