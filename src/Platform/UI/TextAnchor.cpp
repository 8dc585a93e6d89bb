/*
 * Reads the anchor's number as a cell of a three-column grid: LowerCenter, 7, is column 1, row 2,
 * giving (0.5, 0).
 */
#include "Platform/UI/TextAnchor.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

PLATFORM_ENUM_INFO(TextAnchor, PLATFORM_TEXT_ANCHOR_VALUES)

glm::vec2 AlignmentOf(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace Platform
