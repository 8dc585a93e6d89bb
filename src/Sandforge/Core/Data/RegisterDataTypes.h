#pragma once
// Folder Core/Data: the shared state, progress, dispatcher and the level entry. May use
// every folder below it (up to Delivers); folders above use Data directly.
// Registers the level entry, the shared state asset and the progress reset.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterDataTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
