#include "Sandforge/Build/UpgradeFactory.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Build/PriceTag.h"
#include "Sandforge/Build/Shop.h"
#include "Sandforge/Factories/FactoryGlass.h"
#include "Sandforge/Factories/FactoryTable.h"

namespace Sandforge {

void UpgradeFactory::Describe(Platform::TypeBuilder<UpgradeFactory>&) {}

void UpgradeFactory::Start() {
    Init();
    RefreshPrice();
    if (PriceTag* tag = Tag(); tag != nullptr && Factory() != nullptr) {
        tag->ShowIcon("Upgrade", PriceTag::ProductPicture(Factory()->productType));
    }
    // Every level has its own capacity: a change of level, here or at the factory's start,
    // shows as a change of capacity.
    if (FactoryGlass* factory = Factory()) {
        Lifetime().Add(GetWorld().Ticker().Observe(factory->MaxCountProduct, [this](int) { RefreshPrice(); }));
    }
}

FactoryGlass* UpgradeFactory::Factory() const {
    const auto* table = dynamic_cast<const FactoryTable*>(GetTable());
    return table != nullptr ? table->Factory() : nullptr;
}

void UpgradeFactory::RefreshPrice() {
    const FactoryGlass* factory = Factory();
    if (factory == nullptr) return;
    if (factory->AtTopLevel()) {
        ShowMax();
    } else {
        BuildView::RefreshPrice(factory->Price());
    }
}

void UpgradeFactory::ShowUI() {
    RefreshPrice();
    BuildView::ShowUI();
}

void UpgradeFactory::Buy() {
    // A factory not bought yet has not read its saved level: a level bought now would be
    // priced from nothing and overwrite the saved one.
    auto* table = dynamic_cast<FactoryTable*>(GetTable());
    if (table != nullptr && table->gameObject().ActiveInHierarchy() && Shop(GetWorld()).UpdateFactory(*table)) {
        Feedback().Upgraded();
    }
    RefreshPrice();
}

}  // namespace Sandforge
