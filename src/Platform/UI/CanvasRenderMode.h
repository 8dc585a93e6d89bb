#pragma once
// Where a canvas draws: over the screen, where a widget's world x and y are pixels from
// the bottom-left corner, or in the 3D world at its transform, seen through a camera.

#include "Platform/Scene/EnumList.h"

#define PLATFORM_CANVAS_RENDER_MODE_VALUES(ENTRY) \
    ENTRY(ScreenSpace, 0)                         \
    ENTRY(WorldSpace, 1)

namespace Platform {

enum class CanvasRenderMode : int { PLATFORM_CANVAS_RENDER_MODE_VALUES(PLATFORM_ENUM_VALUE) };

const EnumInfo& EnumInfoOf(CanvasRenderMode);

}  // namespace Platform
