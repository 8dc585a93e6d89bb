#pragma once
// What a tutorial step waits for: a station purchase, a stack filled to a count, or a
// stack emptied into a station.

#include "Platform/Scene/EnumList.h"

#define SANDFORGE_TASK_ACTION_VALUES(ENTRY) \
    ENTRY(buy, 0)                           \
    ENTRY(get, 1)                           \
    ENTRY(put, 2)

namespace Sandforge {

enum class TaskAction : int { SANDFORGE_TASK_ACTION_VALUES(PLATFORM_ENUM_VALUE) };

const Platform::EnumInfo& EnumInfoOf(TaskAction);

}  // namespace Sandforge
