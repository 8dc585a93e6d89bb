#pragma once
// A general-purpose station (product exits, sell tables, depots) that gives its pile a
// capacity of its own when it starts.

#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

class SwapTable : public Table {
public:
    /// Registers; a positive `_maxCount` becomes the pile's capacity, otherwise the pile keeps its own.
    void Start() override;

    static void Describe(Platform::TypeBuilder<SwapTable>& b);

private:
    int _maxCount = 10;
};

}  // namespace Sandforge
