#pragma once
// An input of a crafting station. Its untyped get consumes the top item (it goes back to
// its pool) instead of handing it over: that is how the crafter uses up an ingredient.
// A get of a specific type still hands the item to the carrier.

#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

class CraftTable final : public Table {
public:
    /// Registers; `_maxCount` becomes the pile's capacity.
    void Start() override;
    /// Consumes the top item; `toStack` is not used and may be null.
    void GetFromStack(Stackable* toStack) override;
    using Table::GetFromStack;

    static void Describe(Platform::TypeBuilder<CraftTable>& b);

private:
    int _maxCount = 10;
};

}  // namespace Sandforge
