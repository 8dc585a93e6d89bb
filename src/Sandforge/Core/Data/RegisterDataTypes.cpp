/*
 * Enters the level entry, the shared data asset, the progress reset and the record types they go
 * with into the type registry, each under the exact name string given beside it.
 */
#include "Sandforge/Core/Data/RegisterDataTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/ExtensionModel.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/UpgradeRow.h"

namespace Sandforge {

void RegisterDataTypes(Platform::TypeRegistry& registry) {
    registry.RegisterRecord<UpgradeRow>("UpgradeRow");
    registry.RegisterAsset<Data>("Data");
    registry.RegisterRecord<GameManager::ObjectsInLevel>("ObjectsInLevel");
    registry.RegisterComponent<GameManager, Platform::Component>("GameManager");
    registry.RegisterComponent<ExtensionModel, Platform::Component>("ExtensionModel");
}

}  // namespace Sandforge
