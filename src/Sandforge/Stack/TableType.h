#pragma once
// Kind of station; only Sell is tested by code (buyers take their goods from Sell tables).

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

enum class TableType : int {
    Resources = 0,
    Product = 1,
    Sell = 2,
    Join = 3,
};

const Platform::EnumInfo& EnumInfoOf(TableType);

}  // namespace Sandforge
