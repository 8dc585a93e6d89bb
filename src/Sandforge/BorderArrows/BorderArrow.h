#pragma once
// A screen-space pointer to a place in the level. While the target is inside the screen's
// inner rectangle (the screen less `_borderOffset` on every side) the arrow stands over it
// or is parked out of sight; outside it, the arrow sits where the line from the screen
// centre to the target crosses the inner rectangle, turned towards the target. A target
// behind the camera is off the screen, and its arrow is on the border of its own side.
/// Lives under an ArrowsContainer, whose canvas scale turns pixels into canvas units.
/// The screen size is read once, when the arrow is set up; placement runs every frame,
/// also while the arrow is hidden. An arrow without a target hides its pivot.

#include <string_view>

#include <glm/vec2.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Camera;
class Text;
class Transform;
}  // namespace Platform

namespace Sandforge {

class BorderArrow final : public Platform::Component {
public:
    void Awake() override { Setup(); }

    /// Computes the screen geometry and starts the per-frame placement.
    void Setup();
    /// One frame of placement.
    void Run();
    /// Whether a point relative to the screen centre lies inside the inner rectangle
    /// (its edge included).
    bool IsInScreen(glm::vec2 targetRelativePosition) const;
    /// Over the target, or parked at ten times the centre coordinates.
    void SetScreenPos(glm::vec2 targetRelativePosition);
    /// On the inner rectangle, on the ray from the centre towards the target.
    void SetBorderPos(glm::vec2 targetRelativePosition);
    void SetActive();
    void SetUnactive();
    void SetActiveText();
    void SetDisableText();
    void SetText(std::string_view text);

    Platform::Transform* Target() const { return _target.Get(); }
    void SetTarget(Platform::Transform* target) { _target.Reset(target); }
    Platform::Transform* Player() const { return _player.Get(); }
    void SetPlayer(Platform::Transform* player) { _player.Reset(player); }

    static void Describe(Platform::TypeBuilder<BorderArrow>& b);

private:
    /// Puts the pivot on screen point `pixel` (relative to the bottom-left corner).
    void PlacePivot(glm::vec2 pixel);
    /// Turns the pivot's forward towards `direction` on the screen.
    void TurnPivot(glm::vec2 direction);
    void ShowPivot(bool shown);

    /// Pixels.
    float _borderOffset = 0.0f;
    Platform::Ref<Platform::Camera> _canvasCamera;
    Platform::Ref<Platform::Transform> _arrowPivot;
    Platform::Ref<Platform::Transform> _target;
    bool _viewInScreen = false;
    /// World units squared.
    float _centerOffZone = 0.0f;
    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::Transform> canvasRect_;
    float screenYh_ = 0.0f;
    float screenXh_ = 0.0f;
    float screenTg_ = 0.0f;
    glm::vec2 center_{0.0f};
    Platform::Ref<Platform::Transform> _player;
};

}  // namespace Sandforge
