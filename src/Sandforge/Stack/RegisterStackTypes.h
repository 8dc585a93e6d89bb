#pragma once
// Registers the piles, stations, carriers' base, watchers and the task record.

namespace Sandforge {

void RegisterStackTypes();

}  // namespace Sandforge
