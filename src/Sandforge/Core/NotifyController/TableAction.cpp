/*
 * Builds the enum's runtime description from the list that declares its values.
 */
#include "Sandforge/Core/NotifyController/TableAction.h"

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(TableAction, SANDFORGE_TABLE_ACTION_VALUES)

}  // namespace Sandforge
