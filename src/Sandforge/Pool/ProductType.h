#pragma once
// Kind of an item: what a station makes, takes or sells. Everything is only a marker for
// "any product" in the places that say so; 3 is not used.

#include "Platform/Scene/EnumList.h"

namespace Platform {
class Random;
}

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

/// A product number drawn for what buyers want and couriers order at progress level `level`
/// (the stations bought): uniform in [Emerald, level + 3) at even levels and [Emerald,
/// level + 1) at odd ones, so a new factory's product joins the draw when its station is
/// bought and its sell table after; Emerald alone while that range is empty. The number is
/// not checked against the products: 3 and everything above Money name none.
int DrawProductNumber(Platform::Random& random, int level);

}  // namespace Sandforge
