#pragma once
// When a station's watcher asks for service: it is empty, it is nearly full, or always.

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

enum class Condition : int {
    NotEmpty = 0,
    NotFill = 1,
    Both = 2,
};

const Platform::EnumInfo& EnumInfoOf(Condition);

}  // namespace Sandforge
