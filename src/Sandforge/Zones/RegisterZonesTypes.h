#pragma once
// Registers the zone components.

namespace Sandforge {

void RegisterZonesTypes();

}  // namespace Sandforge
