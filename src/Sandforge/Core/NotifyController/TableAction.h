#pragma once
// What a carrier does at a station: take items from it, give items to it, or nothing.

#include "Platform/Scene/EnumList.h"

#define SANDFORGE_TABLE_ACTION_VALUES(ENTRY) \
    ENTRY(get, 0)                            \
    ENTRY(put, 1)                            \
    ENTRY(nothing, 2)

namespace Sandforge {

enum class TableAction : int { SANDFORGE_TABLE_ACTION_VALUES(PLATFORM_ENUM_VALUE) };

const Platform::EnumInfo& EnumInfoOf(TableAction);

}  // namespace Sandforge
