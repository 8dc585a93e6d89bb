/*
 * Defines the enum's info from the list that declares its values.
 */
#include "Platform/UI/CanvasRenderMode.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

PLATFORM_ENUM_INFO(CanvasRenderMode, PLATFORM_CANVAS_RENDER_MODE_VALUES)

}  // namespace Platform
