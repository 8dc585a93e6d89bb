#include "Sandforge/Factories/RegisterFactoriesTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Factories/SimpleFactoryGlass.h"

namespace Sandforge {

void RegisterFactoriesTypes() {
    Platform::TypeRegistry& registry = Platform::TypeRegistry::Instance();
    registry.RegisterAsset<SimpleFactoryGlass>("SimpleFactoryGlass");
    registry.RegisterComponent<FactoryTable, Table>("FactoryTable");
}

}  // namespace Sandforge
