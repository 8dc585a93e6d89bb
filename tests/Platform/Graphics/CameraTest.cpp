#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/MeshRenderer.h"

namespace {

using Platform::Camera;
using Platform::Engine;
using Platform::GameObject;

constexpr float kPixel = 1e-2f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0), const char* name = "Camera") {
        GameObject& object = engine.ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
        return *object.AddComponent<Camera>();
    }

    Engine engine;
};

// A camera at the origin looking along +Z with a 60 degree vertical field of view on the
// default 540 x 960 screen: the frustum edge at distance d is d * tan(30 deg) up and that
// times the aspect to the side.
TEST_F(CameraTest, WorldToScreenOfKnownPoints) {
    const Camera& camera = MakeCamera(glm::vec3(0.0f));
    const float up = 10.0f * std::tan(glm::radians(30.0f));
    const float side = up * 540.0f / 960.0f;
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    const Case cases[] = {
        {{0, 0, 10}, {270, 480, 10}},              // centre
        {{0, up, 10}, {270, 960, 10}},             // top edge
        {{0, -up, 10}, {270, 0, 10}},              // bottom edge
        {{side, 0, 10}, {540, 480, 10}},           // right edge (+X is screen right)
        {{-side, -up, 10}, {0, 0, 10}},            // bottom-left corner
        {{side / 2, up / 2, 10}, {405, 720, 10}},  // halfway to the top-right corner
        {{side, up, 20}, {405, 720, 20}},          // twice as far looks half as big
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, kPixel);
    }
}

TEST_F(CameraTest, PositionRotationAndScreenSizeAreHonoured) {
    // From above and behind, looking down at the origin, on a landscape screen.
    engine.GetScreen().SetSize(1280, 720);
    const glm::vec3 eye(0.0f, 10.0f, -10.0f);
    const Camera& camera = MakeCamera(eye, Platform::LookRotation(-eye));
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(0.0f)), glm::vec3(640, 360, std::sqrt(200.0f)), kPixel);

    // A point to the world's +X is to the screen's right; one nearer the camera along the
    // ground is lower on the screen.
    const glm::vec3 right = camera.WorldToScreenPoint(glm::vec3(1, 0, 0));
    EXPECT_GT(right.x, 640.0f);
    EXPECT_NEAR(right.y, 360.0f, kPixel);
    EXPECT_LT(camera.WorldToScreenPoint(glm::vec3(0, 0, -2)).y, 360.0f);

    // Behind the camera the distance is negative.
    EXPECT_LT(camera.WorldToScreenPoint(eye * 2.0f).z, 0.0f);
}

// The window can be resized: the projection follows the screen's new shape, keeping the
// vertical field of view, so the same point moves with the screen's centre.
TEST_F(CameraTest, AResizeChangesTheProjection) {
    engine.GetScreen().SetSize(540, 960);
    const glm::vec3 eye(0.0f, 10.0f, -10.0f);
    const Camera& camera = MakeCamera(eye, Platform::LookRotation(-eye));
    const glm::mat4 portrait = camera.ProjectionMatrix();
    const glm::vec3 before = camera.WorldToScreenPoint(glm::vec3(2.0f, 0.0f, 1.0f));

    engine.GetScreen().SetSize(1080, 960);
    EXPECT_NE(camera.ProjectionMatrix(), portrait);
    const glm::vec3 after = camera.WorldToScreenPoint(glm::vec3(2.0f, 0.0f, 1.0f));
    EXPECT_NEAR(after.x - 540.0f, before.x - 270.0f, kPixel) << "same offset from the new centre";
    EXPECT_NEAR(after.y, before.y, kPixel);
}

// A camera works its projection out once for many points: every change of the camera, of
// what carries it and of its settings still shows in the next point.
TEST_F(CameraTest, AProjectionFollowsEveryChangeOfTheCamera) {
    GameObject& rig = engine.ActiveScene().CreateObject("Rig");
    GameObject& eye = engine.ActiveScene().CreateObject("Eye", &rig);
    eye.GetTransform().SetPosition({0, 6, -8});
    Camera& camera = *eye.AddComponent<Camera>();
    const glm::vec3 point(1, 2, 10);
    const auto direct = [&] {
        const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(point, 1.0f);
        const glm::vec2 size = engine.GetScreen().Size();
        return glm::vec3((clip.x / clip.w * 0.5f + 0.5f) * size.x, (clip.y / clip.w * 0.5f + 0.5f) * size.y, clip.w);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the camera moves",
         [&] {
             eye.GetTransform().SetPosition({2, 5, -9});
         }},
        {"the camera turns",
         [&] {
             eye.GetTransform().SetRotation(Platform::LookRotation({0.2f, -0.3f, 1.0f}));
         }},
        {"what carries it moves",
         [&] {
             rig.GetTransform().SetPosition({-3, 1, 2});
         }},
        {"its field of view", [&] { camera.SetFieldOfView(45.0f); }},
        {"the screen", [&] { engine.GetScreen().SetSize(720, 1280); }},
    };
    for (const Case& c : cases) {
        const glm::vec3 before = camera.WorldToScreenPoint(point);
        c.change();
        const glm::vec3 after = camera.WorldToScreenPoint(point);
        ExpectNear(after, direct(), kPixel);
        EXPECT_GT(glm::distance(after, before), kPixel) << c.what;
    }
}

TEST_F(CameraTest, ScreenToWorldAndRaysInvertTheProjection) {
    Camera& camera = MakeCamera(glm::vec3(3, 8, -6), Platform::LookRotation(glm::vec3(-0.3f, -1.0f, 1.0f)));
    camera.SetFieldOfView(40.0f);
    const glm::vec3 points[] = {{0, 0, 0}, {5, 1, 4}, {-7, 0, 12}, {2, 3, -1}};
    for (const glm::vec3& world : points) {
        SCOPED_TRACE(testing::Message() << "world " << world.x << "," << world.y << "," << world.z);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);

        // The ray through the point's pixel passes through the point.
        const Platform::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const float along = glm::dot(world - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), world, 1e-3f);
    }
    // The centre ray starts on the near plane and looks along the camera's forward.
    const Platform::Ray centre = camera.ScreenPointToRay(glm::vec2(270, 480));
    ExpectNear(centre.direction, camera.transform().Forward(), 1e-5f);
    EXPECT_NEAR(camera.WorldToScreenPoint(centre.origin).z, camera.NearClipPlane(), 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraElseTheFirstEnabledCamera) {
    EXPECT_EQ(Camera::Main(engine), nullptr);
    Camera& first = MakeCamera(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), "First");
    Camera& second = MakeCamera(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), "Second");
    Camera& third = MakeCamera(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), "Third");
    EXPECT_EQ(Camera::Main(engine), &first);

    second.SetMain(true);
    third.SetMain(true);
    EXPECT_EQ(Camera::Main(engine), &second);

    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), &third);
    third.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), &first);

    engine.Destroy(first.gameObject());
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Camera::Main(engine), nullptr);

    // Re-enabled, the main camera is found again.
    third.SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine), &third);
}

TEST_F(CameraTest, CamerasOfAnotherEngineAreNotMain) {
    MakeCamera(glm::vec3(0.0f)).SetMain(true);
    {
        Engine other;
        EXPECT_EQ(Camera::Main(other), nullptr);
    }
    EXPECT_NE(Camera::Main(engine), nullptr);
}

TEST(MeshRendererTest, EnabledListFollowsActivationAndDestruction) {
    using Platform::MeshRenderer;
    Engine engine;
    auto count = [&engine] { return MeshRenderer::AllEnabled(engine).size(); };
    GameObject& parent = engine.ActiveScene().CreateObject("Parent");
    GameObject& child = engine.ActiveScene().CreateObject("Child", &parent);
    MeshRenderer* renderer = child.AddComponent<MeshRenderer>();
    ASSERT_EQ(count(), 1u);

    parent.SetActive(false);
    EXPECT_EQ(count(), 0u);
    parent.SetActive(true);
    EXPECT_EQ(count(), 1u);

    // Swapping the array swaps what is drawn; an empty array draws white.
    renderer->SetMaterials({Platform::Material{glm::vec4(1, 0, 0, 1)}, Platform::Material{glm::vec4(0, 1, 0, 1)}});
    EXPECT_EQ(renderer->MainMaterial().color, glm::vec4(1, 0, 0, 1));
    renderer->SetMaterials({});
    EXPECT_EQ(renderer->MainMaterial(), Platform::Material{});

    engine.Destroy(parent);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(count(), 0u);

    // An engine torn down frees its objects without disabling them; they leave a list
    // that is still there.
    engine.ActiveScene().CreateObject("Other").AddComponent<MeshRenderer>();
    EXPECT_EQ(count(), 1u);
}

}  // namespace
