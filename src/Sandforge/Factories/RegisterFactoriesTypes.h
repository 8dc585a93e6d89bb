#pragma once
// Registers the factory station and the factory asset.

namespace Sandforge {

void RegisterFactoriesTypes();

}  // namespace Sandforge
