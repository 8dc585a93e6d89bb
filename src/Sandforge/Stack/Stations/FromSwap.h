#pragma once
// Which of a carrier's two stacks a station serves.

#include "Platform/Scene/EnumList.h"

#define SANDFORGE_FROM_SWAP_VALUES(ENTRY) \
    ENTRY(backpack, 0)                    \
    ENTRY(hands, 1)

namespace Sandforge {

enum class FromSwap : int { SANDFORGE_FROM_SWAP_VALUES(PLATFORM_ENUM_VALUE) };

const Platform::EnumInfo& EnumInfoOf(FromSwap);

}  // namespace Sandforge
