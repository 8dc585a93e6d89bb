#include "Sandforge/Core/NotifyController/TableAction.h"

namespace Sandforge {

const Platform::EnumInfo& EnumInfoOf(TableAction) {
    static const Platform::EnumInfo info("TableAction", {{"get", 0}, {"put", 1}, {"nothing", 2}});
    return info;
}

}  // namespace Sandforge
