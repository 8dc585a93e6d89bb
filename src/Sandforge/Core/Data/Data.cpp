/*
 * Builds the services that a run shares and forwards the calls of the lower folders' interfaces to
 * the service that holds the answer. OnLoaded has to come first, because Load, Save and the
 * forwarding methods use the services without checking them. Load reads the progress into the
 * services and creates the player; Save collects their values again into one batch. Money from
 * play passes through AddMoney, which feeds the balance, the run's total and the site's figures,
 * while collected time-away money reaches the balance only.
 */
#include "Sandforge/Core/Data/Data.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/OfflineIncome.h"
#include "Sandforge/Core/Data/PoolManager.h"
#include "Sandforge/Core/Data/PurchaseLog.h"
#include "Sandforge/Core/Data/SceneController.h"
#include "Sandforge/Core/Data/SiteProgress.h"
#include "Sandforge/Core/Data/TaskManager.h"
#include "Sandforge/Core/Data/Timeline.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

// Defined here because the header only declares the service types, and a unique_ptr needs the
// complete type to destroy its object.
Data::Data() = default;
Data::~Data() = default;

void Data::Describe(Platform::TypeBuilder<Data>& b) {
    b.Field("_player", &Data::_player);
    b.Field("_playerUpgrades", &Data::_playerUpgrades);
    b.Field("_helperUpgrades", &Data::_helperUpgrades);
}

void Data::OnLoaded() {
    scene_ = std::make_unique<SceneController>(GetWorld());
    level_ = std::make_unique<LevelManager>();
    // Also derives the carriers' properties, so they hold usable values before any progress is
    // loaded.
    level_->SetUpgradeTables(_playerUpgrades, _helperUpgrades);
    pool_ = std::make_unique<PoolManager>();
    task_ = std::make_unique<TaskManager>(GetWorld());
    purchases_ = std::make_unique<PurchaseLog>();
    site_ = std::make_unique<SiteProgress>();
    offline_ = std::make_unique<OfflineIncome>();
    timeline_ = std::make_unique<Timeline>();
    // The asset outlives a site, so the run's total and the time-away flag start afresh here and
    // not in Load, which runs again for each site.
    earned_ = 0;
    awayCounted_ = false;
}

void Data::Load() {
    Platform::World& world = GetWorld();
    const Platform::SettingsStore& store = world.Settings();
    level_->Load(store, site_->ValueKey(LevelManager::kLevelKey));
    site_->Load(store);
    // Time away is counted once a run, when its first level starts; a next site is no return.
    if (!awayCounted_) {
        awayCounted_ = true;
        offline_->Load(store, world.GetTime().WallClock(), world.GetTime().TimeSinceStart());
    }
    player_.Reset(GetPlayer());
    Deliver* player = player_.Get();
    // With no template the progress is still loaded; only the stack capacities are left alone.
    if (player == nullptr) return;
    // Both stacks get the full number, not a share of it: a holdCount of 3 allows three items in
    // the hands and three more in the backpack.
    const int holdCount = level_->PlayerProperty().holdCount;
    if (Stackable* hands = player->HandStack()) hands->MaxCountStack = holdCount;
    if (Stackable* backpack = player->BackpackStack()) backpack->MaxCountStack = holdCount;
}

void Data::Save() {
    Platform::World& world = GetWorld();
    Platform::SettingsStore& store = world.Settings();
    const double now = world.GetTime().TimeSinceStart();
    store.BeginBatch();
    level_->Save(store, site_->ValueKey(LevelManager::kLevelKey));
    site_->Account(now);
    site_->Save(store);
    offline_->Save(store, world.GetTime().WallClock(), now, earned_);
    store.CommitBatch();
}

void Data::CompleteSite(std::string site) {
    if (site_->Complete()) return;
    Platform::World& world = GetWorld();
    const double now = world.GetTime().TimeSinceStart();
    // Marked before the Save below, so that the same transaction stores the site as complete.
    site_->SetComplete(now);
    timeline_->AddSiteComplete(now, std::move(site));
    Platform::SettingsStore& store = world.Settings();
    store.BeginBatch();
    const int completed = store.GetInt(kSitesCompletedKey, 0);
    // A negative stored count is treated as none: -4 becomes 1, while 2 becomes 3.
    store.SetInt(kSitesCompletedKey, completed < 0 ? 1 : completed + 1);
    Save();  // its own batch nests inside this one
    store.CommitBatch();
}

void Data::CollectOffline() {
    const int amount = offline_->Collect();
    if (amount <= 0) return;
    // Not earned in play: the time-away rate leaves it out.
    level_->AddMoney(amount);
    Save();
}

// Hands over the running total, not the gain since the last sample. Within a run the total never
// falls, since AddMoney adds only positive amounts to it.
void Data::SampleIncome(double gameSeconds) { offline_->Sample(gameSeconds, earned_); }

void Data::AddPool(PoolInScene& pool) { pool_->AddPool(pool); }
void Data::AddTable(Table* table) { task_->AddTable(table); }

void Data::AddMoney(int amount) {
    level_->AddMoney(amount);
    // A negative amount lowers the balance but is no negative earning: from a balance of 100, +50
    // and then -20 leave 130, while earned_ has risen by 50.
    if (amount <= 0) return;
    earned_ += amount;
    site_->AddEarned(amount);
}

void Data::ProductSold(double gameSeconds) {
    site_->AddSold();
    timeline_->AddSale(gameSeconds);
}

std::string Data::PurchaseKey(std::string_view station) const { return site_->PurchaseKey(station); }
std::string Data::SiteValueKey(std::string_view name) const { return site_->ValueKey(name); }

int Data::ProgressLevel() const { return level_->level; }
void Data::AddDeliver(Deliver* deliver) { task_->AddDeliver(deliver); }
PoolObjectBase* Data::GetProduct(ProductType product) { return pool_->GetProduct(product); }
const PropertyDeliver& Data::PlayerProperty() const { return level_->PlayerProperty(); }
const PropertyDeliver& Data::WorkerProperty() const { return level_->WorkerProperty(); }
const PropertyDeliver& Data::SellerProperty() const { return level_->SellerProperty(); }

// Each call creates another carrier; Load keeps its result in player_, which Player() returns
// without making a new one.
Deliver* Data::GetPlayer() {
    const Deliver* original = _player.Get();
    if (original == nullptr) return nullptr;
    Platform::GameObject& copy = Platform::Instantiate(original->gameObject(), kPlayerStart,
                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return copy.GetComponent<Deliver>();
}

}  // namespace Sandforge
