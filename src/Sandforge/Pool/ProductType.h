#pragma once
// Kind of an item: what a station makes, takes or sells. Everything is only a marker for
// "any product" in the places that say so; 3 is not used.

#include "Platform/Scene/EnumList.h"

#define SANDFORGE_PRODUCT_TYPE_VALUES(ENTRY) \
    ENTRY(Everything, 0)                     \
    ENTRY(Sand, 1)                           \
    ENTRY(Emerald, 2)                        \
    ENTRY(Ring, 4)                           \
    ENTRY(Tiara, 5)                          \
    ENTRY(Ruby, 6)                           \
    ENTRY(RingEmerald, 7)                    \
    ENTRY(TiaraRuby, 8)                      \
    ENTRY(Money, 9)

namespace Sandforge {

enum class ProductType : int { SANDFORGE_PRODUCT_TYPE_VALUES(PLATFORM_ENUM_VALUE) };

const Platform::EnumInfo& EnumInfoOf(ProductType);

}  // namespace Sandforge
