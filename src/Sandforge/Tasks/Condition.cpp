/*
 * Builds the EnumInfo for the service conditions from the list that declares them.
 */
#include "Sandforge/Tasks/Condition.h"

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(Condition, SANDFORGE_CONDITION_VALUES)

}  // namespace Sandforge
