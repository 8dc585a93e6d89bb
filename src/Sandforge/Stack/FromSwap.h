#pragma once
// Which of a carrier's two stacks a station serves.

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

enum class FromSwap : int {
    backpack = 0,
    hands = 1,
};

const Platform::EnumInfo& EnumInfoOf(FromSwap);

}  // namespace Sandforge
