#pragma once
// Keeps a camera's object at an offset from a target and turned toward a look-at target,
// catching up smoothly: after `damping` seconds about two thirds of any gap is closed.
// It jumps straight to its place on its first frame and whenever it is given a new target.
/// Moves its own transform in LateUpdate, after the target has moved for the frame.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class Transform;

class FollowCamera final : public Component {
public:
    Transform* Target() const { return target_.Get(); }
    void SetTarget(Transform* target);
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* lookAt) { lookAt_.Reset(lookAt); }
    /// World-space offset from the target to the camera.
    glm::vec3 Offset() const { return offset_; }
    void SetOffset(glm::vec3 offset) { offset_ = offset; }
    /// Seconds of game time; 0 follows rigidly.
    float Damping() const { return damping_; }
    void SetDamping(float seconds) { damping_ = seconds; }

    void OnEnable() override { placed_ = false; }
    void LateUpdate() override;

    static void Describe(TypeBuilder<FollowCamera>& b);

private:
    Ref<Transform> target_;
    Ref<Transform> lookAt_;
    glm::vec3 offset_{0.0f, 12.0f, -9.0f};
    float damping_ = 0.25f;
    bool placed_ = false;
};

}  // namespace Platform
