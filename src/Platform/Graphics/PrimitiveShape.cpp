/*
 * Instantiates the enum information from the same list that declares the values.
 */
#include "Platform/Graphics/PrimitiveShape.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

PLATFORM_ENUM_INFO(PrimitiveShape, PLATFORM_PRIMITIVE_SHAPE_VALUES)

}  // namespace Platform
