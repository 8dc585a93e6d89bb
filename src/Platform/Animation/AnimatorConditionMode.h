#pragma once
// How a transition condition tests its parameter: a bool that is true or false, a float
// above or below a threshold, or a trigger that is set (and is used up when the
// transition fires).

#include "Platform/Scene/EnumList.h"

#define PLATFORM_ANIMATOR_CONDITION_MODE_VALUES(ENTRY) \
    ENTRY(True, 0)                                     \
    ENTRY(False, 1)                                    \
    ENTRY(Greater, 2)                                  \
    ENTRY(Less, 3)                                     \
    ENTRY(Trigger, 4)

namespace Platform {

enum class AnimatorConditionMode : int { PLATFORM_ANIMATOR_CONDITION_MODE_VALUES(PLATFORM_ENUM_VALUE) };

const EnumInfo& EnumInfoOf(AnimatorConditionMode);

}  // namespace Platform
