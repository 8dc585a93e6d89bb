#pragma once
// Registers the Tutor folder's types with the scene loader.

namespace Sandforge {

void RegisterTutorTypes();

}  // namespace Sandforge
