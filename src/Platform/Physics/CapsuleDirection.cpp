/*
 * Expands the header's value list into the enum's info.
 */
#include "Platform/Physics/CapsuleDirection.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

PLATFORM_ENUM_INFO(CapsuleDirection, PLATFORM_CAPSULE_DIRECTION_VALUES)

}  // namespace Platform
