// Two engines in one process, as tests make them: each sees only its own cameras,
// canvases, labels, joysticks, mesh renderers and colliders, also while the other is
// made, runs and is torn down.

#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Joystick.h"
#include "Platform/UI/Text3D.h"

namespace {

using Platform::Engine;
using Platform::GameObject;

/// One of everything that an engine lists, all at the origin.
struct World {
    explicit World(Engine& engine) {
        GameObject& object = engine.ActiveScene().CreateObject("Everything");
        camera = object.AddComponent<Platform::Camera>();
        canvas = object.AddComponent<Platform::Canvas>();
        label = engine.ActiveScene().CreateObject("Label").AddComponent<Platform::Text3D>();
        joystick = engine.ActiveScene().CreateObject("Stick", &object).AddComponent<Platform::Joystick>();
        renderer = object.AddComponent<Platform::MeshRenderer>();
        for (const char* name : {"TriggerA", "TriggerB"}) {
            auto* box = engine.ActiveScene().CreateObject(name).AddComponent<Platform::BoxCollider>();
            box->SetTrigger(true);
        }
        // Colliders join the overlap tests once started: the second frame's step pairs them.
        engine.Step(1.0 / 30.0);
        engine.Step(1.0 / 30.0);
    }
    Platform::Camera* camera;
    Platform::Canvas* canvas;
    Platform::Text3D* label;
    Platform::Joystick* joystick;
    Platform::MeshRenderer* renderer;
};

template <class T>
void ExpectOnly(std::span<const T* const> items, const T* expected) {
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], expected);
}

void ExpectOwn(const Engine& engine, const World& world) {
    EXPECT_EQ(Platform::Camera::Main(engine), world.camera);
    ExpectOnly(Platform::Canvas::AllEnabled(engine), world.canvas);
    ExpectOnly(Platform::Text3D::AllEnabled(engine), world.label);
    ExpectOnly(Platform::Joystick::AllEnabled(engine), world.joystick);
    ExpectOnly(Platform::MeshRenderer::AllEnabled(engine), world.renderer);
    EXPECT_EQ(engine.Physics().OverlapCount(), 1) << "the two triggers of this engine, and no more";
}

TEST(TwoEnginesTest, EachSeesOnlyItsOwnObjects) {
    Engine first;
    const World firstWorld(first);
    {
        auto second = std::make_unique<Engine>();
        const World secondWorld(*second);
        ExpectOwn(first, firstWorld);
        ExpectOwn(*second, secondWorld);

        // Switched off in one engine, gone from that engine's lists only.
        secondWorld.camera->gameObject().SetActive(false);
        EXPECT_EQ(Platform::Camera::Main(*second), nullptr);
        EXPECT_TRUE(Platform::Canvas::AllEnabled(*second).empty());
        ExpectOwn(first, firstWorld);

        // A ray through the origin of the first engine meets only the first's colliders.
        second->ActiveScene().Find("TriggerA")->SetActive(false);
        second->ActiveScene().Find("TriggerB")->SetActive(false);
        EXPECT_FALSE(second->Physics().Raycast(glm::vec3(0, 0, -10), glm::vec3(0, 0, 1), 20.0f));
        EXPECT_TRUE(first.Physics().Raycast(glm::vec3(0, 0, -10), glm::vec3(0, 0, 1), 20.0f));
    }
    // The second engine's teardown leaves the first's lists as they were.
    ExpectOwn(first, firstWorld);
    first.Step(1.0 / 30.0);
    ExpectOwn(first, firstWorld);
}

}  // namespace
