#include "Sandforge/Tasks/DeliverType.h"

namespace Sandforge {

const Platform::EnumInfo& EnumInfoOf(DeliverType) {
    static const Platform::EnumInfo info("DeliverType", {{"Player", 0}, {"Courier", 1}, {"Worker", 2}, {"Buyer", 3}, {"Seller", 4}});
    return info;
}

}  // namespace Sandforge
