#pragma once
// The sand item: mined at quarry rocks and fed to factories; it is worth nothing by itself.

#include "Sandforge/Pool/PoolObjectBase.h"

namespace Sandforge {

class SandPool final : public PoolObjectBase {};

}  // namespace Sandforge
