#include "Sandforge/Pool/ProductType.h"

namespace Sandforge {

const Platform::EnumInfo& EnumInfoOf(ProductType) {
    static const Platform::EnumInfo info("ProductType", {{"Everything", 0},
                                                         {"Sand", 1},
                                                         {"Emerald", 2},
                                                         {"Ring", 4},
                                                         {"Tiara", 5},
                                                         {"Ruby", 6},
                                                         {"RingEmerald", 7},
                                                         {"TiaraRuby", 8},
                                                         {"Money", 9}});
    return info;
}

}  // namespace Sandforge
