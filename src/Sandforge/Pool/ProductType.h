#pragma once
// Kind of an item: what a station makes, takes or sells. Everything is only a marker for
// "any product" in the places that say so; 3 is not used.

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

enum class ProductType : int {
    Everything = 0,
    Sand = 1,
    Emerald = 2,
    Ring = 4,
    Tiara = 5,
    Ruby = 6,
    RingEmerald = 7,
    TiaraRuby = 8,
    Money = 9,
};

const Platform::EnumInfo& EnumInfoOf(ProductType);

}  // namespace Sandforge
