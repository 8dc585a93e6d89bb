#pragma once
// How much bigger than at its reference resolution a HUD is drawn on the current screen:
// canvases and the joystick are laid out in pixels of a reference phone screen and scaled
// with the real screen, so a 1080 x 1920 phone shows the HUD as large as a 540 x 960 one.
/// `match` blends between following the width (0) and the height (1), geometrically, so a
/// screen twice as wide and half as tall as the reference keeps the scale at 1 for 0.5.

#include <glm/vec2.hpp>

namespace Platform {

class ScreenScale {
public:
    /// 1 when `reference` has no size (a HUD in plain screen pixels).
    static float Factor(glm::vec2 screen, glm::vec2 reference, float match);
};

}  // namespace Platform
