#pragma once
// A sellable item kind with no behaviour of its own; which template carries it, and with
// which ProductType, is level data.

#include "Sandforge/Products/GlassProduct.h"

namespace Sandforge {

class AppleVase final : public GlassProduct {};

}  // namespace Sandforge
