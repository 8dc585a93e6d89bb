// A factory's level persists: the game run from outside stores the factory's state under
// the product type's keys when it quits, and the next run derives everything from the
// stored level, as the report shows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "Platform/Storage/SqliteSettingsStore.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

TEST(FactorySaveRunTest, TheFactoryStateIsStoredAtQuitAndTheStoredLevelDecidesTheNextRun) {
    const TempDir dir;
    const std::string save = (dir.Path() / "save.db").string();
    const auto run = [&](const std::string& extra) {
        const RunResult result = RunGame("--headless --seconds 1 --report - --save " + Quoted(save) + " " + extra);
        EXPECT_EQ(result.status, 0) << result.err;
        return json::parse(result.out);
    };

    // A factory works once it is bought.
    run("--reset");
    {
        std::string error;
        auto store = Platform::SqliteSettingsStore::Open(save, &error);
        ASSERT_NE(store, nullptr) << error;
        store->SetInt("EmeraldFactory", 1);
    }
    const json first = run("");
    ASSERT_EQ(first.at("factories").size(), 1u);
    const json& factory = first.at("factories").at(0);
    EXPECT_EQ(factory.at("name"), "EmeraldFactory");
    EXPECT_EQ(factory.at("product"), "Emerald");
    EXPECT_EQ(factory.at("level"), 0);
    EXPECT_EQ(factory.at("inputMax"), 6);
    EXPECT_EQ(factory.at("exitMax"), 6);
    // The shipped emerald factory's own level table (resources/Factories/Emerald.json).
    EXPECT_FLOAT_EQ(factory.at("interval").get<float>(), 1.2f);
    {
        std::string error;
        auto store = Platform::SqliteSettingsStore::Open(save, &error);
        ASSERT_NE(store, nullptr) << error;
        EXPECT_EQ(store->GetInt("Emeraldlevel", -1), 0);
        EXPECT_FLOAT_EQ(store->GetFloat("Emeraldcount", -1.0f), 6.0f);
        EXPECT_FLOAT_EQ(store->GetFloat("Emeraldspeed", -1.0f), 1.2f);
        EXPECT_EQ(store->GetInt("Emeraldprice", -1), 60);
        store->SetInt("Emeraldlevel", 2);  // as a bought upgrade leaves it
    }

    const json second = run("");
    const json& upgraded = second.at("factories").at(0);
    EXPECT_EQ(upgraded.at("level"), 2);
    EXPECT_EQ(upgraded.at("inputMax"), 12);
    EXPECT_EQ(upgraded.at("exitMax"), 12);
    EXPECT_FLOAT_EQ(upgraded.at("interval").get<float>(), 0.8f);
}

}  // namespace
}  // namespace SandforgeTest
