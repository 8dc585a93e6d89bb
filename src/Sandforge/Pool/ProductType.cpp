/*
 * Builds ProductType's enum info from the same value list that declares the enum.
 */
#include "Sandforge/Pool/ProductType.h"

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(ProductType, SANDFORGE_PRODUCT_TYPE_VALUES)

}  // namespace Sandforge
