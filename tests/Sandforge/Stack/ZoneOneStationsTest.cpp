// The first zone's stations in the level file: each one's pile, volume and watcher are
// wired by the file's references, and once the zone is open they register with the
// dispatcher and take their capacities.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/RegisterPlatformTypes.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/RegisterGameTypes.h"
#include "Sandforge/Stack/GarbagePlace.h"
#include "Sandforge/Stack/GarbageTable.h"
#include "Sandforge/Stack/SwapTable.h"
#include "Sandforge/Tasks/FollowTask.h"

namespace {

using Sandforge::ProductType;
using Sandforge::TableAction;

TEST(ZoneOneStationsTest, SwapTableSellTableAndBinAreWiredInTheLevel) {
    Platform::RegisterPlatformTypes();
    Sandforge::RegisterGameTypes();
    Platform::Engine engine;
    engine.GetResources().SetRoot(std::string(SANDFORGE_SOURCE_DIR) + "/resources");
    std::string error;
    auto scene = Platform::SceneLoader::LoadFile(engine.GetResources(),
                                                 std::string(SANDFORGE_SOURCE_DIR) + "/levels/site.json", &error);
    ASSERT_NE(scene, nullptr) << error;

    for (const char* name : {"Zone1/SwapTable", "Zone1/SellTable", "Zone1/Bin"}) {
        SCOPED_TRACE(name);
        Platform::GameObject* object = scene->Find(name);
        ASSERT_NE(object, nullptr);
        auto* table = object->GetComponent<Sandforge::Table>();
        ASSERT_NE(table, nullptr);
        auto* volume = object->GetComponent<Platform::BoxCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->IsTrigger());
        EXPECT_NE(table->PointForDeliver(), object->GetTransform().Position());
    }

    auto* swap = scene->Find("Zone1/SwapTable")->GetComponent<Sandforge::SwapTable>();
    auto* sell = scene->Find("Zone1/SellTable")->GetComponent<Sandforge::SwapTable>();
    EXPECT_EQ(swap->TypeSwappingProduct(), ProductType::Emerald);
    EXPECT_EQ(sell->GetTableType(), Sandforge::TableType::Sell);
    EXPECT_NE(scene->Find("Zone1/SwapTable")->GetComponent<Sandforge::FollowTask>(), nullptr);
    EXPECT_NE(scene->Find("Zone1/SellTable")->GetComponent<Sandforge::FollowTask>(), nullptr);
    EXPECT_NE(scene->Find("Zone1/Bin/Pile")->GetComponent<Sandforge::GarbagePlace>(), nullptr);

    // Live, with the zone open, the swap tables give their piles their own capacities.
    engine.ReplaceActiveScene(std::move(scene));
    engine.ActiveScene().Find("Zone1")->SetActive(true);
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);
    EXPECT_EQ(swap->MaxCountStack(), 10);
    EXPECT_EQ(sell->MaxCountStack(), 8);
}

}  // namespace
