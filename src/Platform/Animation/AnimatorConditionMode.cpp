/*
 * Generates the enum's type information from the header's value list.
 */
#include "Platform/Animation/AnimatorConditionMode.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

PLATFORM_ENUM_INFO(AnimatorConditionMode, PLATFORM_ANIMATOR_CONDITION_MODE_VALUES)

}  // namespace Platform
