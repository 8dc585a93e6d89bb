#include "Sandforge/Core/Data/RegisterDataTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/ExtensionModel.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/UpgradeRow.h"

namespace Sandforge {

namespace {

template <class View>
void ProvideSharedState() {
    Platform::ServiceLocator<View>::Provide([]() -> View* { return DataController().GetData(); });
}

}  // namespace

void RegisterDataTypes() {
    // The lower folders reach the shared state through the views they declare.
    ProvideSharedState<PoolSharedState>();
    ProvideSharedState<StackSharedState>();
    ProvideSharedState<DeliverSharedState>();
    Platform::TypeRegistry& registry = Platform::TypeRegistry::Instance();
    registry.RegisterRecord<UpgradeRow>("UpgradeRow");
    registry.RegisterAsset<Data>("Data");
    registry.RegisterRecord<GameManager::ObjectsInLevel>("ObjectsInLevel");
    registry.RegisterComponent<GameManager, Platform::Component>("GameManager");
    registry.RegisterComponent<ExtensionModel, Platform::Component>("ExtensionModel");
}

}  // namespace Sandforge
