/*
 * Enters the factory types in the type registry: the record of one level, the asset whose level
 * list is made of such records, the factory station as a kind of Table, and its label.
 */
#include "Sandforge/Factories/RegisterFactoriesTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Factories/FactoryView.h"
#include "Sandforge/Factories/SimpleFactoryGlass.h"

namespace Sandforge {

void RegisterFactoriesTypes(Platform::TypeRegistry& registry) {
    registry.RegisterRecord<FactoryGlass::Level>("FactoryLevel");
    registry.RegisterAsset<SimpleFactoryGlass>("SimpleFactoryGlass");
    registry.RegisterComponent<FactoryTable, Table>("FactoryTable");
    registry.RegisterComponent<FactoryView, Platform::Component>("FactoryView");
}

}  // namespace Sandforge
