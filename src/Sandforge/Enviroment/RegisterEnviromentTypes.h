#pragma once
// Registers the pickaxe components.

namespace Sandforge {

void RegisterEnviromentTypes();

}  // namespace Sandforge
