// The quarry of the default level: rocks placed from the one rock template, each built of
// chunks, on a layer the carriers' look-ahead sees, with a delivery point inside its volume
// on the side the carriers come from (they arrive facing the rock); no two rocks' volumes
// overlap (a carrier stands at one rock at a time), and every delivery point is on ground a
// walk from the start reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/RegisterGameTypes.h"
#include "Sandforge/Stack/Stations/SandTable.h"

namespace {

using Footprint = std::array<glm::vec2, 4>;

/// The ground a box volume covers: its four corners on the xz plane.
Footprint GroundOf(const Platform::BoxCollider& box) {
    const glm::mat4 toWorld = box.transform().LocalToWorld();
    const glm::vec3 half = box.Size() * 0.5f;
    Footprint corners;
    const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 local = box.Center() + glm::vec3(signs[i].x * half.x, 0.0f, signs[i].y * half.z);
        const glm::vec4 world = toWorld * glm::vec4(local, 1.0f);
        corners[static_cast<std::size_t>(i)] = glm::vec2(world.x, world.z);
    }
    return corners;
}

/// Two convex footprints overlap unless an edge normal of one separates them.
bool Overlap(const Footprint& a, const Footprint& b) {
    for (const Footprint* shape : {&a, &b}) {
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            const glm::vec2 axis(-edge.y, edge.x);
            float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f;
            for (const glm::vec2& p : a)
                minA = std::min(minA, glm::dot(p, axis)), maxA = std::max(maxA, glm::dot(p, axis));
            for (const glm::vec2& p : b)
                minB = std::min(minB, glm::dot(p, axis)), maxB = std::max(maxB, glm::dot(p, axis));
            if (maxA <= minB || maxB <= minA) return false;
        }
    }
    return true;
}

class QuarryLevelTest : public ::testing::Test {
protected:
    QuarryLevelTest() { engine.GetResources().SetRoot(std::string(SANDFORGE_SOURCE_DIR) + "/resources"); }

    std::unique_ptr<Platform::Scene> LoadSite() {
        std::string error;
        auto scene = Platform::SceneLoader::LoadFile(engine.GetResources(),
                                                     std::string(SANDFORGE_SOURCE_DIR) + "/levels/site.json", &error);
        EXPECT_NE(scene, nullptr) << error;
        return scene;
    }
    static std::vector<Platform::GameObject*> Rocks(Platform::Scene& scene) {
        std::vector<Platform::GameObject*> rocks;
        Platform::GameObject* quarry = scene.Find("Zone1/Quarry");
        if (quarry == nullptr) return rocks;
        for (Platform::Transform* child : quarry->GetTransform().Children()) {
            if (child->gameObject().GetComponent<Sandforge::SandTable>() != nullptr)
                rocks.push_back(&child->gameObject());
        }
        return rocks;
    }
    /// The rock's widest volume: the one carriers stand in to trade.
    static const Platform::BoxCollider* Volume(Platform::GameObject& rock) {
        const Platform::BoxCollider* widest = nullptr;
        for (const auto* box : rock.GetComponents<Platform::BoxCollider>()) {
            if (widest == nullptr || box->Size().x > widest->Size().x) widest = box;
        }
        return widest;
    }

    Platform::Engine engine{Sandforge::GameTypes()};
};

TEST_F(QuarryLevelTest, TheFirstZonesRocksAreBuiltOfChunksAndReachableFacingThem) {
    auto scene = LoadSite();
    ASSERT_NE(scene, nullptr);
    std::set<int> layers;
    const std::vector<Platform::GameObject*> rocks = Rocks(*scene);
    for (Platform::GameObject* object : rocks) {
        SCOPED_TRACE(object->Name());
        const auto* rock = object->GetComponent<Sandforge::SandTable>();
        layers.insert(object->Layer());
        EXPECT_GE(object->GetTransform().ChildCount(), 2) << "chunks";
        EXPECT_EQ(rock->TypeSwappingProduct(), Sandforge::ProductType::Sand);
        // The delivery point lies in the rock's widest volume, towards the stations (+x).
        const glm::vec3 point = rock->PointForDeliver();
        const glm::vec3 centre = object->GetTransform().Position();
        EXPECT_GT(point.x, centre.x + 0.5f);
        EXPECT_LT(glm::length(point - centre), Volume(*object)->Size().x / 2.0f);
    }
    EXPECT_GE(rocks.size(), 3u);
    EXPECT_EQ(layers.size(), 1u);
    EXPECT_NE(*layers.begin(), 0) << "the default layer is the empty rock's";
}

TEST_F(QuarryLevelTest, NoTwoRocksVolumesOverlap) {
    auto scene = LoadSite();
    ASSERT_NE(scene, nullptr);
    const std::vector<Platform::GameObject*> rocks = Rocks(*scene);
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        for (std::size_t j = i + 1; j < rocks.size(); ++j) {
            EXPECT_FALSE(Overlap(GroundOf(*Volume(*rocks[i])), GroundOf(*Volume(*rocks[j]))))
                << rocks[i]->Name() << " and " << rocks[j]->Name();
        }
    }
}

TEST_F(QuarryLevelTest, EveryRocksDeliveryPointIsGroundAWalkFromTheStartReaches) {
    auto scene = LoadSite();
    ASSERT_NE(scene, nullptr);
    engine.ReplaceActiveScene(std::move(scene));
    for (int i = 0; i < 80; ++i) engine.Step(1.0 / 60.0);  // the zone opens and the ground is baked
    Platform::GameObject* spawn = engine.ActiveScene().Find("PlayerSpawn");
    ASSERT_NE(spawn, nullptr);
    const glm::vec3 start = spawn->GetTransform().Position();
    std::array<glm::vec3, 16> corners{};
    for (Platform::GameObject* rock : Rocks(engine.ActiveScene())) {
        SCOPED_TRACE(rock->Name());
        const glm::vec3 point = rock->GetComponent<Sandforge::SandTable>()->PointForDeliver();
        const int count = engine.Navigation().FindPath(start, point, corners.data(), static_cast<int>(corners.size()));
        ASSERT_GT(count, 0);
        const glm::vec3 end = corners[static_cast<std::size_t>(count - 1)];
        EXPECT_LT(glm::length(glm::vec2(end.x - point.x, end.z - point.z)), 0.15f)
            << "the walk ends short of the point";
    }
}

}  // namespace
