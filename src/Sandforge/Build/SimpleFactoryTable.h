#pragma once
// The purchase spot of a factory: shows the factory station's own price (not its upgrade
// price); buying it shows the factory, hides the spot and tells the level (BUY_BUILDING).
/// `_table` must be a FactoryTable.

#include "Sandforge/Build/Building.h"

namespace Sandforge {

class FactoryTable;

class SimpleFactoryTable final : public Building {
public:
    void Start() override;
    void Buy() override;

    static void Describe(Platform::TypeBuilder<SimpleFactoryTable>&);

private:
    FactoryTable* factoryTable_ = nullptr;
};

}  // namespace Sandforge
