/*
 * Builds the TableType information from the list that declares its values.
 */
#include "Sandforge/Stack/Stations/TableType.h"

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(TableType, SANDFORGE_TABLE_TYPE_VALUES)

}  // namespace Sandforge
