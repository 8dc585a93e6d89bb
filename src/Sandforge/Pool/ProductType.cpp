#include "Sandforge/Pool/ProductType.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Platform/Core/Random.h"
#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(ProductType, SANDFORGE_PRODUCT_TYPE_VALUES)

int DrawProductNumber(Platform::Random& random, int level) {
    // Worked out wide: a save may hold a level at the top of int.
    const std::int64_t wide = level;
    const std::int64_t bound = std::min<std::int64_t>(wide % 2 == 0 ? wide + 3 : wide + 1, INT_MAX);
    const int emerald = static_cast<int>(ProductType::Emerald);
    return bound > emerald ? random.Range(emerald, static_cast<int>(bound)) : emerald;
}

}  // namespace Sandforge
