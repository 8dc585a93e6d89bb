/*
 * Exposes a capacity between 0 and 1000 and applies it after Init; the exchange of items itself is
 * left to Table.
 */
#include "Sandforge/Stack/Stations/SwapTable.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void SwapTable::Describe(Platform::TypeBuilder<SwapTable>& b) {
    b.Field("_maxCount", &SwapTable::_maxCount).Range(0, 1000);
}

void SwapTable::Start() {
    Init();
    if (_maxCount > 0) SetMaxCountStack(_maxCount);
}

}  // namespace Sandforge
