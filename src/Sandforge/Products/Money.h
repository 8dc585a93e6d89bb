#pragma once
// A cash item: made at a cash desk, worth the price of the product it pays for, and added
// to the player's money when the player collects it.

#include "Sandforge/Products/GlassProduct.h"

namespace Sandforge {

class Money final : public GlassProduct {};

}  // namespace Sandforge
