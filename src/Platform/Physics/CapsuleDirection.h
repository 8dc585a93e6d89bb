#pragma once
// The local axis a CapsuleCollider's height runs along.

#include "Platform/Scene/EnumList.h"

#define PLATFORM_CAPSULE_DIRECTION_VALUES(ENTRY) \
    ENTRY(X, 0)                                  \
    ENTRY(Y, 1)                                  \
    ENTRY(Z, 2)

namespace Platform {

enum class CapsuleDirection : int { PLATFORM_CAPSULE_DIRECTION_VALUES(PLATFORM_ENUM_VALUE) };

const EnumInfo& EnumInfoOf(CapsuleDirection);

}  // namespace Platform
