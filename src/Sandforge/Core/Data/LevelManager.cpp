/*
 * Holds the money, the progress level and the upgrade levels of player, workers and sellers, and
 * turns those upgrade levels into capacity, speed and prices by table lookup. Only money and
 * levels are stored; the looked-up values are derived again after a load or a change of tables.
 * Whoever changes an upgrade level must call the matching Init method afterwards, or the carrier
 * keeps the values of its old level.
 */
#include "Sandforge/Core/Data/LevelManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Storage/SettingsStore.h"

namespace Sandforge {

const std::vector<UpgradeRow>& LevelManager::StandardPlayerTable() {
    static const std::vector<UpgradeRow> table = {{3, 7.0f, 50}, {5, 8.0f, 100}, {8, 9.0f, 200}, {10, 10.0f, 200}};
    return table;
}

const std::vector<UpgradeRow>& LevelManager::StandardHelperTable() {
    static const std::vector<UpgradeRow> table = {{1, 3.0f, 100}, {2, 5.0f, 200}, {3, 7.0f, 300}, {5, 9.0f, 300}};
    return table;
}

namespace {

// A level past the table, or a negative one, takes the last row.
std::size_t Row(const std::vector<UpgradeRow>& table, int level) {
    // The table must have at least one row. With four rows, levels 0 to 3 take their own row,
    // while 4 and -1 both take row 3.
    return level >= 0 && static_cast<std::size_t>(level) < table.size() ? static_cast<std::size_t>(level)
                                                                        : table.size() - 1;
}

// Capacity and speed are looked up separately, and each price comes from the row of the current
// level, not the next. In the standard player table, levelCount 1 with levelSpeed 0 gives a
// capacity of 5 at speed 7, with prices of 100 and 50.
void Derive(LevelManager::PropertyDeliver& property, const std::vector<UpgradeRow>& table) {
    const UpgradeRow& count = table[Row(table, property.levelCount)];
    const UpgradeRow& speed = table[Row(table, property.levelSpeed)];
    property.holdCount = count.holdCount;
    property.speed = speed.speed;
    property.speedPrice = speed.price;
    property.holdCountPrice = count.price;
    // On the last row a higher level gives the same.
    property.speedAtTop = Row(table, property.levelSpeed) == table.size() - 1;
    property.holdCountAtTop = Row(table, property.levelCount) == table.size() - 1;
}

/// A stored money amount or level: never below 0.
int ReadCount(const Platform::SettingsStore& store, const std::string& key, int defaultValue) {
    const int stored = store.GetInt(key, defaultValue);
    // Only the value handed back is raised to 0; the store keeps the negative one until a save
    // overwrites it.
    if (stored >= 0) return stored;
    Platform::Log::Warning("Saved \"" + key + "\" is " + std::to_string(stored) + ", below 0; read as 0");
    return 0;
}

}  // namespace

void LevelManager::Load(const Platform::SettingsStore& store, const std::string& levelKey) {
    money = ReadCount(store, "Money", kStartMoney);
    // The one value read under the caller's key, so each site can have its own; money and upgrade
    // levels use fixed keys and carry over between sites.
    level = ReadCount(store, levelKey, 0);
    playerProperty_.levelSpeed = ReadCount(store, "PlayerLevelSpeed", 0);
    workerProperty_.levelSpeed = ReadCount(store, "WorkerLevelSpeed", 0);
    sellerProperty_.levelSpeed = ReadCount(store, "SellerLevelSpeed", 0);
    playerProperty_.levelCount = ReadCount(store, "PlayerLevelCount", 0);
    workerProperty_.levelCount = ReadCount(store, "WorkerLevelCount", 0);
    sellerProperty_.levelCount = ReadCount(store, "SellerLevelCount", 0);
    // Has to follow the reads, since it derives everything from the levels just loaded.
    InitAllDelivers();
}

void LevelManager::AddMoney(int amount) {
    // Summed in 64 bits, so a large gain stops at INT_MAX and does not overflow. A loss stops at
    // 0: 30 with -50 gives 0, not -20.
    const long long sum = static_cast<long long>(money.Value()) + amount;
    money = static_cast<int>(std::clamp(sum, 0LL, static_cast<long long>(INT_MAX)));
}

// The keys must match those in Load, or a value would come back as its default. No batch is opened
// here; Data::Save puts one around the call.
void LevelManager::Save(Platform::SettingsStore& store, const std::string& levelKey) const {
    store.SetInt("Money", money.Value());
    store.SetInt(levelKey, level);
    store.SetInt("PlayerLevelSpeed", playerProperty_.levelSpeed);
    store.SetInt("WorkerLevelSpeed", workerProperty_.levelSpeed);
    store.SetInt("SellerLevelSpeed", sellerProperty_.levelSpeed);
    store.SetInt("PlayerLevelCount", playerProperty_.levelCount);
    store.SetInt("WorkerLevelCount", workerProperty_.levelCount);
    store.SetInt("SellerLevelCount", sellerProperty_.levelCount);
}

void LevelManager::SetUpgradeTables(const std::vector<UpgradeRow>& player, const std::vector<UpgradeRow>& helper) {
    // An empty list keeps the table in use, so a table is never replaced by one without rows,
    // which the lookup could not handle.
    if (!player.empty()) playerTable_ = player;
    if (!helper.empty()) helperTable_ = helper;
    InitAllDelivers();
}

void LevelManager::InitAllDelivers() {
    InitPlayer();
    InitWorker();
    InitSeller();
}

void LevelManager::InitPlayer() { Derive(playerProperty_, playerTable_); }
// Workers and sellers share one table but keep their own levels, so they can differ in speed and
// capacity.
void LevelManager::InitWorker() { Derive(workerProperty_, helperTable_); }
void LevelManager::InitSeller() { Derive(sellerProperty_, helperTable_); }

}  // namespace Sandforge
