#pragma once
// Registers the pooled item base and the scene pool; before the item kinds.

namespace Sandforge {

void RegisterPoolTypes();

}  // namespace Sandforge
