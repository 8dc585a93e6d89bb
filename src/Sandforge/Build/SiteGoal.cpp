/*
 * Counts the open stations among the scene's purchase spots and marks the site complete when none
 * is left. Start collects the spots once, then the count is repeated after each BUY_BUILDING
 * message.
 */
#include "Sandforge/Build/SiteGoal.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Build/BuyBuild.h"
#include "Sandforge/Build/SimpleFactoryTable.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/SiteProgress.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void SiteGoal::Describe(Platform::TypeBuilder<SiteGoal>& b) {
    b.Value("Total", [](const SiteGoal& g) { return g.Total(); });
    b.Value("Bought", [](const SiteGoal& g) { return g.Bought(); });
}

void SiteGoal::Start() {
    gameObject().GetScene().ForEach([this](Platform::GameObject& object) {
        Building* spot = object.GetComponent<BuyBuild>();
        // An object adds at most one spot. UpgradeFactory spots are not collected, so factory
        // levels do not count towards the goal.
        if (spot == nullptr) spot = object.GetComponent<SimpleFactoryTable>();
        if (spot != nullptr) spots_.emplace_back(spot);
    });
    Lifetime().Add(GetWorld().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() == StateGame::BUY_BUILDING) Check();
    }));
    // Catches a site whose last station was bought in an earlier run, when no message will come.
    Check();
}

int SiteGoal::Bought() const {
    int bought = 0;
    for (const Platform::Ref<Building>& spot : spots_) {
        // A spot that is gone or has no table counts as not bought but stays in Total().
        const Table* table = spot ? spot->GetTable() : nullptr;
        if (table != nullptr && table->IsOpen()) ++bought;
    }
    return bought;
}

void SiteGoal::Check() {
    Platform::World& world = GetWorld();
    Data* data = DataController(world).GetData();
    // With 5 spots and 4 open, 4 < 5 returns here. The test for no spots is needed because 0 < 0
    // is false and would complete an empty site.
    if (data == nullptr || data->Site().Complete() || spots_.empty() || Bought() < Total()) return;
    const Platform::SceneList& scenes = world.Scenes();
    const int index = scenes.ActiveIndex();
    data->CompleteSite(index < scenes.Count() ? scenes.Path(index) : gameObject().GetScene().Name());
    world.Bus().Publish(MessageService(this, StateGame::SITE_COMPLETE));
}

}  // namespace Sandforge
