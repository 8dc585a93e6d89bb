// The quarry of the default level: rocks placed from the one rock template, each built of
// chunks, on a layer the carriers' look-ahead sees, with a delivery point inside its volume
// on the side the carriers come from (they arrive facing the rock).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/RegisterPlatformTypes.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/RegisterGameTypes.h"
#include "Sandforge/Stack/SandTable.h"

namespace {

TEST(QuarryLevelTest, TheFirstZonesRocksAreBuiltOfChunksAndReachableFacingThem) {
    Platform::RegisterPlatformTypes();
    Sandforge::RegisterGameTypes();
    Platform::Engine engine;
    engine.GetResources().SetRoot(std::string(SANDFORGE_SOURCE_DIR) + "/resources");
    std::string error;
    auto scene = Platform::SceneLoader::LoadFile(engine.GetResources(),
                                                 std::string(SANDFORGE_SOURCE_DIR) + "/levels/site.json", &error);
    ASSERT_NE(scene, nullptr) << error;
    Platform::GameObject* quarry = scene->Find("Zone1/Quarry");
    ASSERT_NE(quarry, nullptr);

    int rocks = 0;
    std::set<int> layers;
    for (Platform::Transform* child : quarry->GetTransform().Children()) {
        Platform::GameObject& object = child->gameObject();
        const auto* rock = object.GetComponent<Sandforge::SandTable>();
        if (rock == nullptr) continue;
        SCOPED_TRACE(object.Name());
        ++rocks;
        layers.insert(object.Layer());
        EXPECT_GE(object.GetTransform().ChildCount(), 2) << "chunks";
        EXPECT_EQ(rock->TypeSwappingProduct(), Sandforge::ProductType::Sand);
        // The delivery point lies in the rock's widest volume, towards the stations (+x).
        const glm::vec3 point = rock->PointForDeliver();
        const glm::vec3 centre = object.GetTransform().Position();
        EXPECT_GT(point.x, centre.x + 0.5f);
        float reach = 0.0f;
        for (const auto* volume : object.GetComponents<Platform::BoxCollider>()) reach = std::max(reach, volume->Size().x);
        EXPECT_LT(glm::length(point - centre), reach / 2.0f);
    }
    EXPECT_GE(rocks, 3);
    EXPECT_EQ(layers.size(), 1u);
    EXPECT_NE(*layers.begin(), 0) << "the default layer is the empty rock's";
}

}  // namespace
