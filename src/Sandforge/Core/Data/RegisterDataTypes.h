#pragma once
// Registers the level entry, the shared state asset and the progress reset.

namespace Sandforge {

void RegisterDataTypes();

}  // namespace Sandforge
