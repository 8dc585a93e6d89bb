#pragma once
// The state the whole level shares: the player carrier, the progress record, the item
// pool front, the task dispatcher and the scene loader; the site being played, what it
// earns while the game is closed, and this run's purchases and timeline. A data asset at
// "Data/Database"; the resource holds the player template and the carriers' upgrade tables,
// everything else is built when it is read.
/// Owned by the resource cache of its world, across sites; owns its services and logs.
/// Components reach it through a DataController; those of lower folders through the
/// shared-state interface their folder declares, which Data implements.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Core/Data/UpgradeRow.h"
#include "Sandforge/Delivers/DeliverSharedState.h"
#include "Sandforge/Pool/PoolSharedState.h"
#include "Sandforge/Stack/StackSharedState.h"

namespace Sandforge {

class Deliver;
class LevelManager;
class OfflineIncome;
class PoolManager;
class PurchaseLog;
class SceneController;
class SiteProgress;
class TaskManager;
class Timeline;

class Data final : public Platform::Asset, public PoolSharedState, public StackSharedState, public DeliverSharedState {
public:
    /// Where every level creates the player.
    static constexpr glm::vec3 kPlayerStart{-3.0f, 0.5f, -6.0f};
    /// How many sites have been completed, over every run.
    static constexpr const char* kSitesCompletedKey = "SitesCompleted";

    Data();
    ~Data() override;

    /// Builds the services afresh.
    void OnLoaded() override;

    /// Reads the saved progress of the site whose key the level entry set (and, on the run's
    /// first level, the time away), creates the player and gives its two stacks their capacity.
    void Load();
    /// Writes the progress, the site's figures and the time-away values as one transaction of
    /// the settings store.
    void Save();
    /// Marks the site complete, once: the figures freeze, the count of completed sites rises,
    /// the timeline notes `site` (its level file), and all of it is saved in one transaction.
    void CompleteSite(std::string site);
    /// Adds the waiting time-away offer to the money and saves both in one transaction.
    void CollectOffline();
    /// Notes this run's earnings for the time-away rate (every few seconds of play).
    void SampleIncome(double gameSeconds);
    /// Money collected in this run (cash desks, buyers, the courier), across sites.
    long long Earned() const { return earned_; }
    /// A new player carrier copied from the template, at the start position.
    Deliver* GetPlayer();

    /// The template every player is copied from; null when the resource names none.
    const Deliver* PlayerTemplate() const { return _player.Get(); }
    /// The player created by Load(); null before.
    Deliver* Player() const { return player_.Get(); }
    SceneController& Scene() { return *scene_; }
    LevelManager& Level() { return *level_; }
    const LevelManager& Level() const { return *level_; }
    PoolManager& Pool() { return *pool_; }
    TaskManager& Task() { return *task_; }
    PurchaseLog& Purchases() { return *purchases_; }
    const PurchaseLog& Purchases() const { return *purchases_; }
    SiteProgress& Site() { return *site_; }
    const SiteProgress& Site() const { return *site_; }
    OfflineIncome& Offline() { return *offline_; }
    const OfflineIncome& Offline() const { return *offline_; }
    Timeline& Events() { return *timeline_; }
    const Timeline& Events() const { return *timeline_; }

    void AddPool(PoolInScene& pool) override;
    void AddTable(Table* table) override;
    void AddMoney(int amount) override;
    int ProgressLevel() const override;
    void AddDeliver(Deliver* deliver) override;
    PoolObjectBase* GetProduct(ProductType product) override;
    std::string PurchaseKey(std::string_view station) const override;
    std::string SiteValueKey(std::string_view name) const override;
    void ProductSold(double gameSeconds) override;
    const PropertyDeliver& PlayerProperty() const override;
    const PropertyDeliver& WorkerProperty() const override;
    const PropertyDeliver& SellerProperty() const override;

    static void Describe(Platform::TypeBuilder<Data>& b);

private:
    Platform::Ref<Deliver> _player;
    /// The upgrade rows of the player and of workers and sellers; left out, the standard ones.
    std::vector<UpgradeRow> _playerUpgrades;
    std::vector<UpgradeRow> _helperUpgrades;
    Platform::Ref<Deliver> player_;
    std::unique_ptr<SceneController> scene_;
    std::unique_ptr<LevelManager> level_;
    std::unique_ptr<PoolManager> pool_;
    std::unique_ptr<TaskManager> task_;
    std::unique_ptr<PurchaseLog> purchases_;
    std::unique_ptr<SiteProgress> site_;
    std::unique_ptr<OfflineIncome> offline_;
    std::unique_ptr<Timeline> timeline_;
    long long earned_ = 0;
    bool awayCounted_ = false;
};

}  // namespace Sandforge
