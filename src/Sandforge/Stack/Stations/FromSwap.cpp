/*
 * Builds the enum's info from the same entry list that defines its values, which keeps the two in
 * step.
 */
#include "Sandforge/Stack/Stations/FromSwap.h"

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(FromSwap, SANDFORGE_FROM_SWAP_VALUES)

}  // namespace Sandforge
