/*
 * Pairs the FromSwap values with their names in a table built on first call.
 */
#include "Sandforge/Stack/FromSwap.h"

namespace Sandforge {

const Platform::EnumInfo& EnumInfoOf(FromSwap) {
    static const Platform::EnumInfo info("FromSwap", {{"backpack", 0}, {"hands", 1}});
    return info;
}

}  // namespace Sandforge
