#pragma once
// The sand item: mined at quarry rocks and fed to factories; it is worth nothing by itself.
// Its copies come from the scene's sand pool and go back to it when a factory uses them.

#include "Sandforge/Pool/PoolObjectBase.h"

namespace Sandforge {

class SandPool final : public PoolObjectBase {};

}  // namespace Sandforge
