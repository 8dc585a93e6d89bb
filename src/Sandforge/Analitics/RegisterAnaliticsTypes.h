#pragma once
// Registers the analytics relay's components.

namespace Sandforge {

void RegisterAnaliticsTypes();

}  // namespace Sandforge
