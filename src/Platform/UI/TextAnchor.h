#pragma once
// Where a text label's lines sit inside its rectangle: one of nine points, from the upper
// left to the lower right.

#include <glm/vec2.hpp>

#include "Platform/Scene/EnumList.h"

#define PLATFORM_TEXT_ANCHOR_VALUES(ENTRY) \
    ENTRY(UpperLeft, 0)                    \
    ENTRY(UpperCenter, 1)                  \
    ENTRY(UpperRight, 2)                   \
    ENTRY(MiddleLeft, 3)                   \
    ENTRY(MiddleCenter, 4)                 \
    ENTRY(MiddleRight, 5)                  \
    ENTRY(LowerLeft, 6)                    \
    ENTRY(LowerCenter, 7)                  \
    ENTRY(LowerRight, 8)

namespace Platform {

enum class TextAnchor : int { PLATFORM_TEXT_ANCHOR_VALUES(PLATFORM_ENUM_VALUE) };

const EnumInfo& EnumInfoOf(TextAnchor);

/// The anchor's point of a rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
glm::vec2 AlignmentOf(TextAnchor anchor);

}  // namespace Platform
