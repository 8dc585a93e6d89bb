/*
 * Builds the EnumInfo for the step actions from the list that declares them.
 */
#include "Sandforge/Tutor/TaskAction.h"

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(TaskAction, SANDFORGE_TASK_ACTION_VALUES)

}  // namespace Sandforge
