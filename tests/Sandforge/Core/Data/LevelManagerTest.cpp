// The progress record: values derived from the upgrade levels, and the eight keys it
// loads and saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/ObservableCell.h"
#include "Platform/Storage/MemorySettingsStore.h"
#include "Sandforge/Core/Data/ExtensionModel.h"
#include "Sandforge/Core/Data/LevelManager.h"

namespace {

using Sandforge::LevelManager;

// Runs the progress record against an in-memory store. Stored integers go in through Load, which
// turns each upgrade level into a row of a table and so into capacity, speed and prices; Save
// writes the eight progress values back. The tests read the outcome from money, level and the
// three property records for player, worker and seller. Tables of a level design are set before
// Load, so that the loaded levels are looked up in them.
struct DerivedRow {
    int level;
    int playerHold;
    float playerSpeed;
    int helperHold;
    float helperSpeed;
    int playerPrice;
    int helperPrice;
};

TEST(LevelManagerTest, DerivesCapacitySpeedAndPricesFromTheLevels) {
    // Row 3 is the highest step: a stored level of 7 gives the same values as 3.
    const DerivedRow rows[] = {
        {0, 3, 7.0f, 1, 3.0f, 50, 100},    {1, 5, 8.0f, 2, 5.0f, 100, 200},
        {2, 8, 9.0f, 3, 7.0f, 200, 300},   {3, 10, 10.0f, 5, 9.0f, 200, 300},
        {7, 10, 10.0f, 5, 9.0f, 200, 300}, {-1, 3, 7.0f, 1, 3.0f, 50, 100},  // a negative stored level reads as 0
    };
    for (const DerivedRow& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        Platform::MemorySettingsStore store;
        // All six keys get the same level, so one row checks speed and capacity together. Levels
        // that differ have their own test below.
        for (const char* key : {"PlayerLevelSpeed", "WorkerLevelSpeed", "SellerLevelSpeed", "PlayerLevelCount",
                                "WorkerLevelCount", "SellerLevelCount"}) {
            store.SetInt(key, row.level);
        }
        LevelManager level;
        level.Load(store);
        // Workers and sellers are held to the same expected numbers, since the helpers share one
        // standard table.
        for (const auto* helper : {&level.WorkerProperty(), &level.SellerProperty()}) {
            EXPECT_EQ(helper->holdCount, row.helperHold);
            EXPECT_FLOAT_EQ(helper->speed, row.helperSpeed);
            EXPECT_EQ(helper->speedPrice, row.helperPrice);
            EXPECT_EQ(helper->holdCountPrice, row.helperPrice);
        }
        EXPECT_EQ(level.PlayerProperty().holdCount, row.playerHold);
        EXPECT_FLOAT_EQ(level.PlayerProperty().speed, row.playerSpeed);
        EXPECT_EQ(level.PlayerProperty().speedPrice, row.playerPrice);
        EXPECT_EQ(level.PlayerProperty().holdCountPrice, row.playerPrice);
    }
}

TEST(LevelManagerTest, TablesOfTheLevelDesignReplaceTheStandardOnesAndTheirLastRowIsTheTop) {
    Platform::MemorySettingsStore store;
    store.SetInt("PlayerLevelCount", 1);
    store.SetInt("WorkerLevelSpeed", 4);
    LevelManager level;
    // A row holds capacity, speed and price. With the capacity level at 1 the player gets the
    // second row's 6 and is at the top; with the speed level unset, so 0, the first row gives 6.0
    // at a price of 30.
    level.SetUpgradeTables({{4, 6.0f, 30}, {6, 7.5f, 0}}, {});
    level.Load(store);
    EXPECT_EQ(level.PlayerProperty().holdCount, 6);
    EXPECT_TRUE(level.PlayerProperty().holdCountAtTop);
    EXPECT_FLOAT_EQ(level.PlayerProperty().speed, 6.0f);
    EXPECT_EQ(level.PlayerProperty().speedPrice, 30);
    EXPECT_FALSE(level.PlayerProperty().speedAtTop);
    // An empty table keeps the one in use: the helpers' standard one.
    EXPECT_FLOAT_EQ(level.WorkerProperty().speed, 9.0f);
    // The stored speed level 4 lies past the last standard row, so the worker gets that row's
    // speed and counts as at the top.
    EXPECT_TRUE(level.WorkerProperty().speedAtTop);
}

TEST(LevelManagerTest, SpeedAndCapacityFollowTheirOwnLevels) {
    Platform::MemorySettingsStore store;
    // Two different levels show a mix-up at once: speed must come from row 2 (9.0, price 200) and
    // capacity from row 0 (3, price 50).
    store.SetInt("PlayerLevelSpeed", 2);
    store.SetInt("PlayerLevelCount", 0);
    LevelManager level;
    level.Load(store);
    EXPECT_FLOAT_EQ(level.PlayerProperty().speed, 9.0f);
    EXPECT_EQ(level.PlayerProperty().speedPrice, 200);
    EXPECT_EQ(level.PlayerProperty().holdCount, 3);
    EXPECT_EQ(level.PlayerProperty().holdCountPrice, 50);
}

TEST(LevelManagerTest, AnEmptyStoreGivesTheFirstRun) {
    const Platform::MemorySettingsStore store;
    LevelManager level;
    level.Load(store);
    // Money is the one value with a starting amount; the levels begin at 0.
    EXPECT_EQ(level.money.Value(), 70);
    EXPECT_EQ(level.level, 0);
    for (const auto* property : {&level.PlayerProperty(), &level.WorkerProperty(), &level.SellerProperty()}) {
        EXPECT_EQ(property->levelSpeed, 0);
        EXPECT_EQ(property->levelCount, 0);
    }
}

TEST(LevelManagerTest, LoadsAndSavesEachOfTheEightKeys) {
    Platform::MemorySettingsStore saved;
    const std::pair<const char*, int> keys[] = {
        {"Money", 1234},         {"Level", 5},
        {"PlayerLevelSpeed", 1}, {"WorkerLevelSpeed", 2},
        {"SellerLevelSpeed", 3}, {"PlayerLevelCount", 4},
        {"WorkerLevelCount", 6}, {"SellerLevelCount", 7},
    };
    // The eight values all differ, so two keys swapped in Load would show.
    for (const auto& [key, value] : keys) saved.SetInt(key, value);

    LevelManager level;
    level.Load(saved);
    EXPECT_EQ(level.money.Value(), 1234);
    EXPECT_EQ(level.level, 5);
    EXPECT_EQ(level.PlayerProperty().levelSpeed, 1);
    EXPECT_EQ(level.WorkerProperty().levelSpeed, 2);
    EXPECT_EQ(level.SellerProperty().levelSpeed, 3);
    EXPECT_EQ(level.PlayerProperty().levelCount, 4);
    EXPECT_EQ(level.WorkerProperty().levelCount, 6);
    // The level keeps its stored 7 although the standard table ends at 3: the limit applies to the
    // row looked up, not to the level itself, and Save writes 7 back.
    EXPECT_EQ(level.SellerProperty().levelCount, 7);

    Platform::MemorySettingsStore written;
    level.Save(written);
    // A key that Save left out would read as -1 and be named in the message.
    for (const auto& [key, value] : keys) EXPECT_EQ(written.GetInt(key, -1), value) << key;
}

TEST(LevelManagerTest, LoadingNotifiesMoneyWatchers) {
    Platform::MemorySettingsStore store;
    store.SetInt("Money", 300);
    LevelManager level;
    int heard = -1;
    // The watcher is added before Load, so it hears the loaded value arrive.
    auto subscription = level.money.Cell().Subscribe([&heard](int money) { heard = money; });
    level.Load(store);
    EXPECT_EQ(heard, 300);
    // The watcher writes to a local variable through a reference, so it is removed before that
    // variable goes away.
    subscription.Dispose();
}

TEST(LevelManagerTest, SavingAfterDeleteAllDataRestoresOnlyTheProgressKeys) {
    Platform::MemorySettingsStore store;
    store.SetInt("Money", 900);
    store.SetInt("SwapTable1", 1);  // a purchase flag, owned by the stations
    LevelManager level;
    level.Load(store);

    // Clears the store but does not touch the record already loaded from it.
    Sandforge::ExtensionModel::DeleteAllData(store);
    EXPECT_FALSE(store.HasKey("Money"));
    EXPECT_EQ(level.money.Value(), 900) << "the loaded values stay in memory";

    level.Save(store);
    EXPECT_EQ(store.GetInt("Money", -1), 900);
    EXPECT_TRUE(store.HasKey("SellerLevelCount"));
    // Save writes the record's own keys and knows nothing of purchase flags, so a deleted flag
    // stays deleted.
    EXPECT_FALSE(store.HasKey("SwapTable1"));
}

TEST(LevelManagerTest, StoredValuesBelowZeroReadAsZeroWithAWarningAndSaveSo) {
    Platform::MemorySettingsStore store;
    store.SetInt("Money", -5);
    store.SetInt("Level", -1);
    store.SetInt("PlayerLevelCount", INT_MIN);
    store.SetInt("WorkerLevelSpeed", 2);
    // The history is emptied first, so the lines counted below come from this Load.
    Platform::Log::ClearHistory();
    LevelManager manager;
    manager.Load(store);
    EXPECT_EQ(manager.money.Value(), 0);
    EXPECT_EQ(manager.level, 0);
    EXPECT_EQ(manager.PlayerProperty().levelCount, 0);
    EXPECT_EQ(manager.PlayerProperty().holdCount, 3);
    EXPECT_EQ(manager.WorkerProperty().levelSpeed, 2);
    const std::string& log = Platform::Log::History();
    // One line for each value below zero, here Money, Level and PlayerLevelCount. The valid
    // WorkerLevelSpeed of 2 adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
    EXPECT_NE(log.find("\"Money\" is -5, below 0; read as 0"), std::string::npos) << log;
    // Saving over the same store replaces the negative values with the zeros that were read.
    manager.Save(store);
    EXPECT_EQ(store.GetInt("Money"), 0);
    EXPECT_EQ(store.GetInt("PlayerLevelCount"), 0);
}

TEST(LevelManagerTest, AddingMoneySaturatesInsteadOfWrapping) {
    struct Case {
        int start;
        int amount;
        int expected;
    };
    // Both ends are covered: INT_MAX - 10 plus 500 stops at INT_MAX, and 20 less 30 stops at 0
    // instead of becoming -10. The other rows are plain sums.
    const Case cases[] = {
        {70, 500, 570}, {INT_MAX - 10, 500, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {100, -30, 70}, {20, -30, 0},
    };
    for (const Case& c : cases) {
        LevelManager manager;
        manager.money = c.start;
        manager.AddMoney(c.amount);
        EXPECT_EQ(manager.money.Value(), c.expected) << c.start << " + " << c.amount;
    }
}

}  // namespace
