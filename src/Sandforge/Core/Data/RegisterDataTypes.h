#pragma once
// Folder Core/Data: the shared state, progress, dispatcher and the level entry. May use
// every folder below it (up to Delivers); folders above use Data directly.
// Registers the level entry, the shared state asset and the progress reset, and tells the
// lower folders where their view of the shared state comes from.

namespace Sandforge {

void RegisterDataTypes();

}  // namespace Sandforge
