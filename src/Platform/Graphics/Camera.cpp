/*
 * Turns a transform and lens settings into view and projection matrices, and converts points
 * between the world and the screen both ways. Enabled cameras sit in a list of the world, which
 * Main searches. The projection and the facing rotation are cached in mutable members and rebuilt
 * when their inputs differ, so const calls write to the camera and must not run on two threads at
 * once.
 */
#include "Platform/Graphics/Camera.h"

#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

// Also runs for a camera that was never enabled, so Remove has to accept one that is not in the
// list.
Camera::~Camera() { GetWorld().Enabled().Of<Camera>().Remove(this); }

// The cast gives back only the non-const access the caller already had to the world.
Camera* Camera::Main(World& world) { return const_cast<Camera*>(Main(std::as_const(world))); }

const Camera* Camera::Main(const World& world) {
    const Camera* first = nullptr;
    for (const Camera* camera : world.Enabled().Items<Camera>()) {
        if (camera->isMain_) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

float Camera::Aspect() const { return GetWorld().GetScreen().Aspect(); }

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // The scene is left-handed (+Z forward); OpenGL eye space looks down -Z.
    const glm::mat4 worldToCamera = glm::mat4_cast(glm::inverse(t.Rotation())) *
                                    glm::translate(glm::mat4(1.0f), -t.Position());
    // Flipping z comes last, after the move into camera space: a point 5 m ahead has z = 5 there
    // and -5 in eye space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView_), Aspect(), nearClipPlane_, farClipPlane_);
}

glm::quat Camera::FacingRotation() const {
    const glm::quat rotation = transform().Rotation();
    // The stored rotation starts as all zeros, which no unit rotation equals, so the first call
    // always computes.
    if (rotation != facedFor_) {
        // Rebuilding from the forward direction alone drops the camera's roll.
        facing_ = LookRotation(rotation * glm::vec3(0.0f, 0.0f, 1.0f));
        facedFor_ = rotation;
    }
    return facing_;
}

const ScreenProjection& Camera::Projection() const {
    const glm::vec2 size = GetWorld().GetScreen().Size();
    Projected& p = projected_;
    // Each input of the two matrices is compared here; a new one must be added both to this test
    // and to the copies below, or the cache goes stale.
    if (p.pose.Changed(transform()) || p.projection.screen != size || p.fieldOfView != fieldOfView_ ||
        p.nearClipPlane != nearClipPlane_ || p.farClipPlane != farClipPlane_) {
        p.projection.viewProjection = ProjectionMatrix() * ViewMatrix();
        p.projection.screen = size;
        p.pose.Take(transform());
        p.fieldOfView = fieldOfView_;
        p.nearClipPlane = nearClipPlane_;
        p.farClipPlane = farClipPlane_;
    }
    return p.projection;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec2 size = GetWorld().GetScreen().Size();
    // Half the height of the view at that distance: with 60 degrees and z = 10 it is tan(30°) *
    // 10, about 5.77 m.
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f) * screen.z;
    // Maps pixels to -1..1 first: on a screen 800 wide, x = 600 gives 0.5, half way from the
    // centre to the right edge.
    const glm::vec3 local((screen.x / size.x * 2.0f - 1.0f) * halfHeight * Aspect(),
                          (screen.y / size.y * 2.0f - 1.0f) * halfHeight, screen.z);
    const Transform& t = transform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = ScreenToWorldPoint(glm::vec3(screen, nearClipPlane_));
    // The direction runs from the camera through the near-plane point, so a near distance of 0
    // would leave it with no length.
    return Ray(origin, origin - transform().Position());
}

void Camera::OnEnable() { GetWorld().Enabled().Of<Camera>().Add(this); }

void Camera::OnDisable() { GetWorld().Enabled().Of<Camera>().Remove(this); }

void Camera::Describe(TypeBuilder<Camera>& b) {
    b.Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClipPlane_)
        .Field("farClipPlane", &Camera::farClipPlane_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("isMain", &Camera::isMain_);
}

}  // namespace Platform
