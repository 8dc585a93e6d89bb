/*
 * Expands the same value list that declares the enum, so the enum and its info cannot drift apart.
 */
#include "Platform/UI/TextAnchor.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

PLATFORM_ENUM_INFO(TextAnchor, PLATFORM_TEXT_ANCHOR_VALUES)

}  // namespace Platform
