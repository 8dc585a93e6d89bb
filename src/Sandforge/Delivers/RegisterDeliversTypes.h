#pragma once
// Registers the concrete carriers (after RegisterStackTypes, which registers Deliver).

namespace Sandforge {

void RegisterDeliversTypes();

}  // namespace Sandforge
