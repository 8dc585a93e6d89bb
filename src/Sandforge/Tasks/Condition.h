#pragma once
// When a station's watcher asks for service: it is empty, it is nearly full, or always.

#include "Platform/Scene/EnumList.h"

#define SANDFORGE_CONDITION_VALUES(ENTRY) \
    ENTRY(NotEmpty, 0)                    \
    ENTRY(NotFill, 1)                     \
    ENTRY(Both, 2)

namespace Sandforge {

enum class Condition : int { SANDFORGE_CONDITION_VALUES(PLATFORM_ENUM_VALUE) };

const Platform::EnumInfo& EnumInfoOf(Condition);

}  // namespace Sandforge
