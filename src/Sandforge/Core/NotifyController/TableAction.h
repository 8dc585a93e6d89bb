#pragma once
// What a carrier does at a station: take items from it, give items to it, or nothing.

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

enum class TableAction : int {
    get = 0,
    put = 1,
    nothing = 2,
};

const Platform::EnumInfo& EnumInfoOf(TableAction);

}  // namespace Sandforge
