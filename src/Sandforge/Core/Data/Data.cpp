#include "Sandforge/Core/Data/Data.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/PoolManager.h"
#include "Sandforge/Core/Data/PurchaseLog.h"
#include "Sandforge/Core/Data/SceneController.h"
#include "Sandforge/Core/Data/TaskManager.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Stack/Stackable.h"

namespace Sandforge {

Data::Data() = default;
Data::~Data() = default;

void Data::Describe(Platform::TypeBuilder<Data>& b) { b.Field("_player", &Data::_player); }

void Data::OnLoaded() {
    scene_ = std::make_unique<SceneController>(GetWorld());
    level_ = std::make_unique<LevelManager>();
    pool_ = std::make_unique<PoolManager>();
    task_ = std::make_unique<TaskManager>(GetWorld());
    purchases_ = std::make_unique<PurchaseLog>();
}

void Data::Load() {
    level_->Load(GetWorld().Settings());
    player_.Reset(GetPlayer());
    Deliver* player = player_.Get();
    if (player == nullptr) return;
    const int holdCount = level_->PlayerProperty().holdCount;
    if (Stackable* hands = player->HandStack()) hands->MaxCountStack = holdCount;
    if (Stackable* backpack = player->BackpackStack()) backpack->MaxCountStack = holdCount;
}

void Data::Save() {
    Platform::SettingsStore& store = GetWorld().Settings();
    store.BeginBatch();
    level_->Save(store);
    store.CommitBatch();
}

void Data::AddPool(PoolInScene& pool) { pool_->AddPool(pool); }
void Data::AddTable(Table* table) { task_->AddTable(table); }
void Data::AddMoney(int amount) { level_->AddMoney(amount); }
int Data::ProgressLevel() const { return level_->level; }
void Data::AddDeliver(Deliver* deliver) { task_->AddDeliver(deliver); }
PoolObjectBase* Data::GetProduct(ProductType product) { return pool_->GetProduct(product); }
const PropertyDeliver& Data::PlayerProperty() const { return level_->PlayerProperty(); }
const PropertyDeliver& Data::WorkerProperty() const { return level_->WorkerProperty(); }
const PropertyDeliver& Data::SellerProperty() const { return level_->SellerProperty(); }

Deliver* Data::GetPlayer() {
    const Deliver* original = _player.Get();
    if (original == nullptr) return nullptr;
    Platform::GameObject& copy =
        Platform::Instantiate(original->gameObject(), kPlayerStart, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return copy.GetComponent<Deliver>();
}

}  // namespace Sandforge
