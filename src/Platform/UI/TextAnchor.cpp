#include "Platform/UI/TextAnchor.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

PLATFORM_ENUM_INFO(TextAnchor, PLATFORM_TEXT_ANCHOR_VALUES)

glm::vec2 AlignmentOf(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace Platform
