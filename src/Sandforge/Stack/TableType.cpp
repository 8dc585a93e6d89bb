/*
 * Supplies the names and numbers of TableType, built on first use.
 */
#include "Sandforge/Stack/TableType.h"

namespace Sandforge {

const Platform::EnumInfo& EnumInfoOf(TableType) {
    // These pairs repeat the enum by hand, so a new value must be added in both places.
    static const Platform::EnumInfo info("TableType", {{"Resources", 0}, {"Product", 1}, {"Sell", 2}, {"Join", 3}});
    return info;
}

}  // namespace Sandforge
