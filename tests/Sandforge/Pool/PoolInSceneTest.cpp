// The scene pool: copies made up front, handed out by switching them on, reused once
// switched off, grown by one when all are in use; and the shared pool front.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Core/Transform.h"
#include "Sandforge/Consumables/SandPool.h"
#include "Sandforge/Core/Data/PoolManager.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Pool/PoolInScene.h"
#include "Sandforge/Products/GlassProduct.h"

namespace SandforgeTest {
namespace {

using Sandforge::PoolObjectBase;
using Sandforge::ProductType;

// Checks the scene pool against templates the test writes itself: filling, taking by product type,
// reuse, growth and access through the shared PoolManager. The fixture's constructor writes the
// templates, and LoadPool then loads a level that names them, so that order must stay. Indexes
// into the pool's objects follow the _prefabs list: 0 is Emerald, 1 is Sand, 2 is the second
// Emerald. An item is taken by GetObject and given back merely by switching it off. The strings
// passed to ItemTemplate go into the JSON unescaped, so they must be plain names.
std::string ItemTemplate(const char* component, const char* type, int price) {
    return std::string(R"({"objects": [{"name": "Item", "components": [{"type": "StackObject"}, {"type": ")") +
           component + R"(", "_productType": ")" + type + R"(", "price": )" + std::to_string(price) + "}]}]}";
}

class PoolInSceneTest : public LevelFixture {
protected:
    PoolInSceneTest() {
        WriteResource("Items/Emerald.json", ItemTemplate("GlassProduct", "Emerald", 10));
        // Same type as the first template but another price, so the price of an item tells which
        // of the two it was copied from.
        WriteResource("Items/OtherEmerald.json", ItemTemplate("GlassProduct", "Emerald", 99));
        WriteResource(
            "Items/Sand.json",
            R"({"objects": [{"name": "Sand", "components": [{"type": "SandPool", "_productType": "Sand"}]}]})");
    }

    /// A level whose pool has `size` copies of each template, started.
    void LoadPool(int size, const std::string& name = "Pool") {
        Load(R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "PoolInScene", "_size": )" +
             std::to_string(size) + R"(, "_prefabs": [
               {"template": "Items/Emerald", "path": "#PoolObjectBase"},
               {"template": "Items/Sand", "path": "#PoolObjectBase"},
               {"template": "Items/OtherEmerald", "path": "#PoolObjectBase"}]}]}]})");
        // Lets the pool component start, so tests find its copies already made.
        Frames(1);
    }
    // Looks the pool up by object name in the current level; ask again after another LoadPool
    // instead of keeping the reference.
    Sandforge::PoolInScene& Pool(const char* name = "Pool") { return Get<Sandforge::PoolInScene>(name); }
    // Counts the copies of one template whether in use or free, so a rise means the pool grew.
    std::size_t Created(int pool) { return Pool().objects[static_cast<std::size_t>(pool)].pooledObjects.size(); }
};

TEST_F(PoolInSceneTest, StartFillsOnePoolPerTemplateWithItsCopiesSwitchedOff) {
    LoadPool(2);
    ASSERT_EQ(Pool().objects.size(), 3u);
    for (const auto& pool : Pool().objects) {
        ASSERT_EQ(pool.pooledObjects.size(), 2u);
        for (const auto& item : pool.pooledObjects) {
            EXPECT_FALSE(item->ActiveInHierarchy());
            // The container's name carries the element type PoolObjectBase, not the component of
            // the copied template, so all three pools use the same name.
            EXPECT_EQ(item->transform().Parent()->gameObject().Name(), "PooledPoolObjectBaseContainer");
        }
    }
}

TEST_F(PoolInSceneTest, GrowsWhenEveryCopyIsInUseAndReusesCopiesSwitchedOff) {
    LoadPool(2);
    PoolObjectBase* taken[3];
    // Two copies exist, so the first two requests use them up and the third finds none free.
    for (auto*& item : taken) item = Pool().GetObject(ProductType::Emerald);
    EXPECT_EQ(Created(0), 3u) << "the third request made a new copy";
    for (auto* item : taken) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->ActiveInHierarchy());
    }
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_NE(taken[1], taken[2]);

    for (auto* item : taken) item->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        PoolObjectBase* again = Pool().GetObject(ProductType::Emerald);
        // Any of the three will do: the order in which freed copies come back is left open here.
        EXPECT_TRUE(again == taken[0] || again == taken[1] || again == taken[2]);
    }
    EXPECT_EQ(Created(0), 3u) << "no copy was made for the second round";
}

TEST_F(PoolInSceneTest, AReusedItemStaysWhereItWasSwitchedOff) {
    LoadPool(1);
    PoolObjectBase* item = Pool().GetObject(ProductType::Sand);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(dynamic_cast<Sandforge::SandPool*>(item), nullptr);
    // A place away from the origin, so that a pool which reset the position would be noticed.
    // Whoever takes an item has to place it.
    item->transform().SetPosition(glm::vec3(4.0f, 1.0f, 2.0f));
    item->SetActive(false);
    PoolObjectBase* again = Pool().GetObject(ProductType::Sand);
    ASSERT_EQ(again, item);
    EXPECT_EQ(again->transform().Position(), glm::vec3(4.0f, 1.0f, 2.0f));
}

TEST_F(PoolInSceneTest, TheFirstTemplateOfATypeServesAndAMissingTypeGivesNothing) {
    LoadPool(1);
    EXPECT_EQ(Pool().GetIndex(ProductType::Emerald), 0);
    EXPECT_EQ(Pool().GetIndex(ProductType::Ruby), -1);
    // With one copy made up front, three requests make the first pool grow twice. The price of 10
    // shows that it grows rather than turning to the other Emerald pool, whose free copy costs 99.
    for (int i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<Sandforge::GlassProduct*>(Pool().GetObject(ProductType::Emerald));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->price, 10);
    }
    EXPECT_EQ(Created(2), 1u) << "the second Emerald template is never used";
    // A type without a pool gives null, not an error, so callers have to check the result.
    EXPECT_EQ(Pool().GetObject(ProductType::Ruby), nullptr);
}

TEST_F(PoolInSceneTest, AnItemUnderAnInactiveParentCountsAsFree) {
    LoadPool(1);
    PoolObjectBase* item = Pool().GetObject(ProductType::Sand);
    Platform::GameObject& shelf = engine.ActiveScene().CreateObject("Shelf");
    item->SetParent(&shelf.GetTransform());
    shelf.SetActive(false);
    // Being free is judged by the state in the hierarchy, not by the item's own flag. The item is
    // handed out again but stays inactive until its parent is switched on or it is moved
    // elsewhere.
    EXPECT_EQ(Pool().GetObject(ProductType::Sand), item);
    EXPECT_FALSE(item->ActiveInHierarchy()) << "its own flag was already on";
}

TEST_F(PoolInSceneTest, ThePoolFrontServesTheFirstLivePoolOnly) {
    LoadPool(1, "First");
    Sandforge::PoolManager& front = SharedData().Pool();
    auto& first = Pool("First");
    PoolObjectBase* item = front.GetProduct(ProductType::Emerald);
    ASSERT_NE(item, nullptr);
    // The test never added this pool to the front itself; loading the level was enough.
    EXPECT_EQ(item, first.objects[0].pooledObjects[0].Get());

    Platform::GameObject& second = engine.ActiveScene().CreateObject("Second");
    auto& other = *second.AddComponent<Sandforge::PoolInScene>();
    front.AddPool(other);
    PoolObjectBase* grown = front.GetProduct(ProductType::Emerald);
    // The first pool's only copy is in use, so it grows by one, and the new copy is the last in
    // its list.
    EXPECT_EQ(grown, first.objects[0].pooledObjects.back().Get()) << "a pool that still exists keeps its place";

    LoadPool(1, "Next");  // the old scene and its pool are gone
    // The front outlives the level: once the first pool is gone, the pool of the new level can
    // take its place.
    PoolObjectBase* fresh = front.GetProduct(ProductType::Emerald);
    EXPECT_EQ(fresh, Pool("Next").objects[0].pooledObjects[0].Get());
}

}  // namespace
}  // namespace SandforgeTest
