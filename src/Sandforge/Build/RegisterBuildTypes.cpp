/*
 * Registers this folder's components by name, each together with its base type, so that the spots
 * are tied to Building and BuildView, whose Describe lists the fields they share.
 */
#include "Sandforge/Build/RegisterBuildTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Build/BuildUpgrade.h"
#include "Sandforge/Build/BuyBuild.h"
#include "Sandforge/Build/PriceTag.h"
#include "Sandforge/Build/SimpleFactoryTable.h"
#include "Sandforge/Build/SiteGoal.h"
#include "Sandforge/Build/UpgradeFactory.h"

namespace Sandforge {

void RegisterBuildTypes(Platform::TypeRegistry& registry) {
    // BuildView and Building leave Buy() unimplemented, so neither can be created and both are
    // registered as abstract. Each base stands above the types that name it.
    registry.RegisterAbstract<BuildView, Platform::Component>("BuildView");
    registry.RegisterAbstract<Building, BuildView>("Building");
    registry.RegisterComponent<BuyBuild, Building>("BuyBuild");
    registry.RegisterComponent<SimpleFactoryTable, Building>("SimpleFactoryTable");
    registry.RegisterComponent<UpgradeFactory, Building>("UpgradeFactory");
    registry.RegisterComponent<BuildUpgrade, Platform::Component>("BuildUpgrade");
    registry.RegisterComponent<SiteGoal, Platform::Component>("SiteGoal");
    registry.RegisterComponent<PriceTag, Platform::Component>("PriceTag");
}

}  // namespace Sandforge
