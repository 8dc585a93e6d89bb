/*
 * Sells a factory station through a Shop made for the single purchase. Start finds the factory
 * table once, and Buy relies on it.
 */
#include "Sandforge/Build/SimpleFactoryTable.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Build/PriceTag.h"
#include "Sandforge/Build/Shop.h"
#include "Sandforge/Factories/FactoryGlass.h"
#include "Sandforge/Factories/FactoryTable.h"

namespace Sandforge {

void SimpleFactoryTable::Describe(Platform::TypeBuilder<SimpleFactoryTable>&) {}

void SimpleFactoryTable::Start() {
    Init();
    // Null for a station of another type: no price or icon is then set and Buy does nothing, but
    // EnableTable still shows the station if it is open.
    factoryTable_ = dynamic_cast<FactoryTable*>(GetTable());
    if (factoryTable_ != nullptr) RefreshPrice(factoryTable_->Price());
    const FactoryGlass* factory = factoryTable_ != nullptr ? factoryTable_->Factory() : nullptr;
    if (PriceTag* tag = Tag(); tag != nullptr && factory != nullptr) {
        tag->ShowIcon("Factory", PriceTag::ProductPicture(factory->productType));
    }
    EnableTable();
}

void SimpleFactoryTable::Buy() {
    if (factoryTable_ != nullptr && Shop(GetWorld()).BuyFactory(*factoryTable_)) ShowBought();
}

}  // namespace Sandforge
