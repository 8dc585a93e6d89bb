#pragma once
// Registers the movement components.

namespace Sandforge {

void RegisterMovableTypes();

}  // namespace Sandforge
