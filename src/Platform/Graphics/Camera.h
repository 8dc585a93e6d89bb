#pragma once
// Module Graphics. Owns render data: cameras, the follow camera, mesh renderers, materials,
// primitive shapes, particle bursts.
// Uses Core, Scene, Physics (rays).
//
// A perspective view of the scene from its object's transform, looking along the
// transform's forward (+Z) with +Y up. Data and projection maths only: src/Render draws
// from Camera::Main(world). Screen points are pixels from the bottom-left of the Screen.
/// Camera::Main(world) walks the world's enabled cameras; it allocates nothing.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/PoseWatch.h"
#include "Platform/Graphics/ScreenProjection.h"
#include "Platform/Physics/Ray.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class World;

class Camera final : public Component {
public:
    Camera() = default;
    ~Camera() override;

    /// The first enabled camera of `world` flagged `isMain`, else its first enabled
    /// camera, else null.
    static Camera* Main(World& world);
    /// The same for readers of a const world (the renderer).
    static const Camera* Main(const World& world);

    /// Vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClipPlane_; }
    /// The colour behind everything (the sky).
    glm::vec4 BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(glm::vec4 color) { backgroundColor_ = color; }
    void SetMain(bool isMain) { isMain_ = isMain; }

    /// Width over height of the engine's screen.
    float Aspect() const;
    /// World to OpenGL eye space (right-handed, looking down -Z); scale is ignored.
    glm::mat4 ViewMatrix() const;
    /// Eye space to clip space for the screen's aspect (depth -1..1).
    glm::mat4 ProjectionMatrix() const;

    /// Pixels from the bottom-left corner in x and y; z is the distance in front of the
    /// camera along its forward axis (negative behind it, where x and y are mirrored).
    /// The projection is worked out again only when the camera, its settings or the screen
    /// changed since the last call, so a frame's many points share one.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return Projection().Project(world); }
    /// The projection WorldToScreenPoint uses, brought up to date with the camera, its
    /// settings and the screen first; the reference holds until the next call.
    const ScreenProjection& Projection() const;
    /// The inverse: the world point at screen (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// The ray from the near plane through a screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    /// The upright rotation (world up) that looks the way the camera looks: what a label
    /// turned to the camera takes. Worked out again only when the camera has turned, so the
    /// many labels of a frame share one.
    glm::quat FacingRotation() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Camera>& b);

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    glm::vec4 backgroundColor_{0.53f, 0.76f, 0.92f, 1.0f};
    bool isMain_ = false;

    // The last projection of WorldToScreenPoint and what it was made from.
    struct Projected {
        PoseWatch pose;
        float fieldOfView = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        ScreenProjection projection;
    };
    mutable Projected projected_;
    // The last FacingRotation and the camera rotation it was made for (none at first).
    mutable glm::quat facedFor_{0.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::quat facing_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Platform
