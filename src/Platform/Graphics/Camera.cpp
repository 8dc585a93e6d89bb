#include "Platform/Graphics/Camera.h"

#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

Camera::~Camera() { GetWorld().Enabled().Of<Camera>().Remove(this); }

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
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView_), Aspect(), nearClipPlane_, farClipPlane_);
}

glm::quat Camera::FacingRotation() const {
    const glm::quat rotation = transform().Rotation();
    if (rotation != facedFor_) {
        facing_ = LookRotation(rotation * glm::vec3(0.0f, 0.0f, 1.0f));
        facedFor_ = rotation;
    }
    return facing_;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec2 size = GetWorld().GetScreen().Size();
    Projection& p = projection_;
    if (p.pose.Changed(transform()) || p.screen != size || p.fieldOfView != fieldOfView_ ||
        p.nearClipPlane != nearClipPlane_ || p.farClipPlane != farClipPlane_) {
        p.viewProjection = ProjectionMatrix() * ViewMatrix();
        p.pose.Take(transform());
        p.screen = size;
        p.fieldOfView = fieldOfView_;
        p.nearClipPlane = nearClipPlane_;
        p.farClipPlane = farClipPlane_;
    }
    const glm::vec4 clip = p.viewProjection * glm::vec4(world, 1.0f);
    // clip.w is the distance along the forward axis; keep a point on the camera plane finite.
    constexpr float kTiny = 1e-6f;
    const float w = std::abs(clip.w) < kTiny ? std::copysign(kTiny, clip.w) : clip.w;
    return {(clip.x / w * 0.5f + 0.5f) * size.x, (clip.y / w * 0.5f + 0.5f) * size.y, clip.w};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec2 size = GetWorld().GetScreen().Size();
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f) * screen.z;
    const glm::vec3 local((screen.x / size.x * 2.0f - 1.0f) * halfHeight * Aspect(),
                          (screen.y / size.y * 2.0f - 1.0f) * halfHeight, screen.z);
    const Transform& t = transform();
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = ScreenToWorldPoint(glm::vec3(screen, nearClipPlane_));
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
