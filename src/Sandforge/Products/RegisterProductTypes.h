#pragma once
// Registers the sellable item kinds (after RegisterPoolTypes, their base).

namespace Sandforge {

void RegisterProductTypes();

}  // namespace Sandforge
