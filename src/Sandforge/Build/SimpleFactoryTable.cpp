/*
 * Start resolves the spot's table to a FactoryTable once and Buy reuses that pointer, so with a
 * table of another type the price step is skipped and Buy does nothing.
 */
#include "Sandforge/Build/SimpleFactoryTable.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Build/Shop.h"
#include "Sandforge/Factories/FactoryTable.h"

namespace Sandforge {

void SimpleFactoryTable::Describe(Platform::TypeBuilder<SimpleFactoryTable>&) {}

void SimpleFactoryTable::Start() {
    Init();
    _factoryTable = dynamic_cast<FactoryTable*>(GetTable());
    if (_factoryTable != nullptr) RefreshPrice(_factoryTable->Price());
    EnableTable();
}

void SimpleFactoryTable::Buy() {
    if (_factoryTable != nullptr && Shop().BuyFactory(*_factoryTable)) ShowBought();
}

}  // namespace Sandforge
