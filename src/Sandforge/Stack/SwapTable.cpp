/*
 * Registers the station, then applies a positive `_maxCount` to its pile.
 */
#include "Sandforge/Stack/SwapTable.h"

namespace Sandforge {

void SwapTable::Start() {
    Init();
    if (_maxCount > 0) SetMaxCountStack(_maxCount);
}

}  // namespace Sandforge
