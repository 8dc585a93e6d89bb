#include "Sandforge/Tasks/Condition.h"

namespace Sandforge {

const Platform::EnumInfo& EnumInfoOf(Condition) {
    static const Platform::EnumInfo info("Condition", {{"NotEmpty", 0}, {"NotFill", 1}, {"Both", 2}});
    return info;
}

}  // namespace Sandforge
