#pragma once
// The cash icon of the progress screen: flies from the screen point of a world position
// to the money counter, pulses there, and hides. It lives in a screen-space layer where a
// position is a pixel position (origin bottom left).
/// A new flight does not stop an earlier one; the earlier one's end hides the icon.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Sandforge {

class MoveUIElement final : public Platform::Component {
public:
    /// Resolves the camera and the icon's transform and makes the icon visible.
    void Init();
    /// Starts a flight from the screen point of the world point `point`.
    void StartMove(glm::vec3 point);
    /// Flights started so far, for reports.
    int Flights() const { return flights_; }

    static void Describe(Platform::TypeBuilder<MoveUIElement>& b);

private:
    /// The flight from `startPoint` (screen coordinates) and the landing pulse.
    Platform::Routine Move(glm::vec3 startPoint);

    /// Durations in seconds.
    float _moveSpeed = 0.4f;
    float _scaleSpeed = 0.1f;
    glm::vec3 _scale{1.0f};
    Platform::Ref<Platform::Transform> _endPoint;
    Platform::Ref<Platform::Camera> _camera;
    Platform::Ref<Platform::Transform> _transform;
    int flights_ = 0;
};

}  // namespace Sandforge
