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
    _factoryTable = dynamic_cast<FactoryTable*>(GetTable());
    if (_factoryTable != nullptr) RefreshPrice(_factoryTable->Price());
    const FactoryGlass* factory = _factoryTable != nullptr ? _factoryTable->Factory() : nullptr;
    if (PriceTag* tag = Tag(); tag != nullptr && factory != nullptr) {
        tag->ShowIcon("Factory", PriceTag::ProductPicture(factory->productType));
    }
    EnableTable();
}

void SimpleFactoryTable::Buy() {
    if (_factoryTable != nullptr && Shop(GetWorld()).BuyFactory(*_factoryTable)) ShowBought();
}

}  // namespace Sandforge
