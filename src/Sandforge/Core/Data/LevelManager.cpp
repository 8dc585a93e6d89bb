#include "Sandforge/Core/Data/LevelManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Storage/SettingsStore.h"

namespace Sandforge {

namespace {

// The values an upgrade level gives: one row per level, the last row for every level
// past the table (and for negative levels).
constexpr std::size_t kRows = 4;

struct UpgradeTable {
    std::array<int, kRows> holdCount;
    std::array<float, kRows> speed;
    /// What each level but the top one costs to leave.
    std::array<int, kRows - 1> price;
};

constexpr UpgradeTable kPlayerTable{{3, 5, 8, 10}, {7.0f, 8.0f, 9.0f, 10.0f}, {50, 100, 200}};
constexpr UpgradeTable kHelperTable{{1, 2, 3, 5}, {3.0f, 5.0f, 7.0f, 9.0f}, {100, 200, 300}};

template <std::size_t N>
std::size_t Row(int level) {
    return level >= 0 && level < static_cast<int>(N) ? static_cast<std::size_t>(level) : N - 1;
}

/// On the last row of the values a level gives: a higher level gives the same.
bool AtTop(int level) { return Row<kRows>(level) == kRows - 1; }

void Derive(LevelManager::PropertyDeliver& property, const UpgradeTable& table) {
    property.holdCount = table.holdCount[Row<kRows>(property.levelCount)];
    property.speed = table.speed[Row<kRows>(property.levelSpeed)];
    property.speedPrice = table.price[Row<kRows - 1>(property.levelSpeed)];
    property.holdCountPrice = table.price[Row<kRows - 1>(property.levelCount)];
    property.speedAtTop = AtTop(property.levelSpeed);
    property.holdCountAtTop = AtTop(property.levelCount);
}

/// A stored money amount or level: never below 0.
int ReadCount(const Platform::SettingsStore& store, const std::string& key, int defaultValue) {
    const int stored = store.GetInt(key, defaultValue);
    if (stored >= 0) return stored;
    Platform::Log::Warning("Saved \"" + key + "\" is " + std::to_string(stored) + ", below 0; read as 0");
    return 0;
}

}  // namespace

void LevelManager::Load(const Platform::SettingsStore& store, const std::string& levelKey) {
    money = ReadCount(store, "Money", kStartMoney);
    level = ReadCount(store, levelKey, 0);
    _playerProperty.levelSpeed = ReadCount(store, "PlayerLevelSpeed", 0);
    _workerProperty.levelSpeed = ReadCount(store, "WorkerLevelSpeed", 0);
    _sellerProperty.levelSpeed = ReadCount(store, "SellerLevelSpeed", 0);
    _playerProperty.levelCount = ReadCount(store, "PlayerLevelCount", 0);
    _workerProperty.levelCount = ReadCount(store, "WorkerLevelCount", 0);
    _sellerProperty.levelCount = ReadCount(store, "SellerLevelCount", 0);
    InitAllDelivers();
}

void LevelManager::AddMoney(int amount) {
    const long long sum = static_cast<long long>(money.Value()) + amount;
    money = static_cast<int>(std::clamp(sum, 0LL, static_cast<long long>(INT_MAX)));
}

void LevelManager::Save(Platform::SettingsStore& store, const std::string& levelKey) const {
    store.SetInt("Money", money.Value());
    store.SetInt(levelKey, level);
    store.SetInt("PlayerLevelSpeed", _playerProperty.levelSpeed);
    store.SetInt("WorkerLevelSpeed", _workerProperty.levelSpeed);
    store.SetInt("SellerLevelSpeed", _sellerProperty.levelSpeed);
    store.SetInt("PlayerLevelCount", _playerProperty.levelCount);
    store.SetInt("WorkerLevelCount", _workerProperty.levelCount);
    store.SetInt("SellerLevelCount", _sellerProperty.levelCount);
}

void LevelManager::InitAllDelivers() {
    InitPlayer();
    InitWorker();
    InitSeller();
}

void LevelManager::InitPlayer() { Derive(_playerProperty, kPlayerTable); }
void LevelManager::InitWorker() { Derive(_workerProperty, kHelperTable); }
void LevelManager::InitSeller() { Derive(_sellerProperty, kHelperTable); }

}  // namespace Sandforge
