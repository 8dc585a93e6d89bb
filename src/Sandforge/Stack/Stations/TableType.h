#pragma once
// Kind of station; only Sell is tested by code (buyers take their goods from Sell tables).

#include "Platform/Scene/EnumList.h"

#define SANDFORGE_TABLE_TYPE_VALUES(ENTRY) \
    ENTRY(Resources, 0)                    \
    ENTRY(Product, 1)                      \
    ENTRY(Sell, 2)                         \
    ENTRY(Join, 3)

namespace Sandforge {

enum class TableType : int { SANDFORGE_TABLE_TYPE_VALUES(PLATFORM_ENUM_VALUE) };

const Platform::EnumInfo& EnumInfoOf(TableType);

}  // namespace Sandforge
