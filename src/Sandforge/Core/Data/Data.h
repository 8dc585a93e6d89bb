#pragma once
// The state the whole level shares: the player carrier, the progress record, the item
// pool front, the task dispatcher and the scene loader. A data asset at "Data/Database";
// the resource holds only the player template, everything else is built when it is read.
/// Owned by the resource cache of its world; owns its services and the purchase log. Components reach it through a DataController; those of lower folders through the
/// shared-state interface their folder declares, which Data implements.

#include <glm/vec3.hpp>
#include <memory>

#include "Platform/Scene/Asset.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Delivers/DeliverSharedState.h"
#include "Sandforge/Pool/PoolSharedState.h"
#include "Sandforge/Stack/StackSharedState.h"

namespace Sandforge {

class Deliver;
class LevelManager;
class PoolManager;
class PurchaseLog;
class SceneController;
class TaskManager;

class Data final : public Platform::Asset, public PoolSharedState, public StackSharedState, public DeliverSharedState {
public:
    /// Where every level creates the player.
    static constexpr glm::vec3 kPlayerStart{-3.0f, 0.5f, -6.0f};

    Data();
    ~Data() override;

    /// Builds the services afresh.
    void OnLoaded() override;

    /// Reads the saved progress, creates the player and gives its two stacks their capacity.
    void Load();
    /// Writes the progress as one transaction of the settings store.
    void Save();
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

    void AddPool(PoolInScene& pool) override;
    void AddTable(Table* table) override;
    void AddMoney(int amount) override;
    int ProgressLevel() const override;
    void AddDeliver(Deliver* deliver) override;
    PoolObjectBase* GetProduct(ProductType product) override;
    const PropertyDeliver& PlayerProperty() const override;
    const PropertyDeliver& WorkerProperty() const override;
    const PropertyDeliver& SellerProperty() const override;

    static void Describe(Platform::TypeBuilder<Data>& b);

private:
    Platform::Ref<Deliver> _player;
    Platform::Ref<Deliver> player_;
    std::unique_ptr<SceneController> scene_;
    std::unique_ptr<LevelManager> level_;
    std::unique_ptr<PoolManager> pool_;
    std::unique_ptr<TaskManager> task_;
    std::unique_ptr<PurchaseLog> purchases_;
};

}  // namespace Sandforge
