/*
 * Blends the width and height ratios as powers of two: 1080 x 960 against 540 x 960 at a match of
 * 0.5 gives 2^0.5, about 1.41.
 */
#include "Platform/UI/ScreenScale.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float ScreenScale::Factor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float t = std::clamp(match, 0.0f, 1.0f);
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * t);
}

}  // namespace Platform
