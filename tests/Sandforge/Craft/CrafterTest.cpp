// Crafting: a ring and an emerald become a ring with an emerald once enough crafting time
// has built up; the machine pauses without an ingredient or room and keeps its time; the
// inputs consume what the untyped get takes.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Animation/Animator.h"
#include "Sandforge/Craft/CraftTable.h"
#include "Sandforge/Craft/Crafter.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Pool/PoolInScene.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;

// The type string serves as both the object's name and its _productType, so it has to be a product
// type name. The child "Up" exists because upPoint refers to it by that name.
std::string ItemTemplate(const char* type) {
    return std::string(R"({"objects": [{"name": ")") + type +
           R"(", "components": [{"type": "StackObject", "upPoint": "Up"}, {"type": "GlassProduct", "_productType": ")" +
           type + R"("}], "children": [{"name": "Up", "position": [0, 0.1, 0]}]}]})";
}

// Table and pile sit on one object, so "RingIn" gets a _stackPlace of "RingIn#Stackable", which
// the VerticalStackPlace on the same object answers through its base type. The names must differ
// between stations, because each path starts from the name.
std::string Station(const char* name, const char* type, const char* product, int max, float x) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{"type": ")" + type + R"(", "_maxCount": )" + std::to_string(max) +
           R"(, "_typeSwappingProduct": ")" + product + R"(", "_stackPlace": ")" + name +
           R"(#Stackable"}, {"type": "VerticalStackPlace", "_stackPoint": ")" + name + R"("}]})";
}

class CrafterTest : public LevelFixture {
protected:
    CrafterTest() {
        // The item templates must be written before Load, since the pool's _prefabs list refers to
        // them as "Items/Ring" and so on.
        for (const char* type : {"Ring", "Emerald", "RingEmerald"}) {
            WriteResource(std::string("Items/") + type + ".json", ItemTemplate(type));
        }
        // The inputs hold up to 10 while the output holds only 2, so a test can fill the output
        // with two items. The smoke starts inactive, which makes its later active state proof that
        // the machine switched it on.
        Load(R"({"objects": [
          {"name": "Pool", "components": [{"type": "PoolInScene", "_size": 4, "_prefabs": [
            {"template": "Items/Ring", "path": "#PoolObjectBase"}, {"template": "Items/Emerald", "path": "#PoolObjectBase"},
            {"template": "Items/RingEmerald", "path": "#PoolObjectBase"}]}]},
          )" +
             Station("RingIn", "CraftTable", "Ring", 10, 0) + "," +
             Station("EmeraldIn", "CraftTable", "Emerald", 10, 2) + "," +
             Station("Out", "SwapTable", "RingEmerald", 2, 4) + R"(,
          {"name": "Machine", "components": [
            {"type": "Crafter", "_vaseTable": "RingIn#Table", "_fruitTable": "EmeraldIn#Table", "_swapTable": "Out#Table",
             "_point": "Machine", "_createrAnimator": "Machine#Animator", "_fxSmoke": "Machine/Smoke"},
            {"type": "Animator"}],
           "children": [{"name": "Smoke", "active": false}]}]})");
        Frames(1);
    }

    // Items come from the scene's pool, not from fresh objects, so a consumed one has a pool to go
    // back to. The ASSERT_NE leaves only this helper when it fails: the calling test is marked
    // failed but runs on.
    void Stock(const char* table, ProductType type, int count) {
        for (int i = 0; i < count; ++i) {
            auto* item = Get<Sandforge::PoolInScene>("Pool").GetObject(type);
            ASSERT_NE(item, nullptr);
            Get<Sandforge::Table>(table).PutToStack(item->gameObject().GetComponent<Sandforge::StackObject>());
        }
    }
    int Count(const char* table) { return Get<Sandforge::Table>(table).Count(); }
    int Made() { return Get<Sandforge::Crafter>("Machine").ItemsMade(); }
    bool Creating() { return Get<Platform::Animator>("Machine").GetBool(Platform::Animator::StringToHash("Create_b")); }
};

TEST_F(CrafterTest, BothInputsStockedMakeOneProductEachTimeTheCraftTimeIsPassed) {
    EXPECT_FALSE(Creating());
    Stock("RingIn", ProductType::Ring, 3);
    Stock("EmeraldIn", ProductType::Emerald, 3);
    // The two waits bracket the craft time: nothing is made at 1.45 s, and one product exists at
    // 1.55 s.
    RunFor(1.45);
    EXPECT_EQ(Made(), 0);
    EXPECT_TRUE(Creating());
    EXPECT_TRUE(Object("Machine/Smoke").ActiveSelf());
    RunFor(0.1);
    EXPECT_EQ(Made(), 1);
    EXPECT_EQ(Count("RingIn"), 2);
    EXPECT_EQ(Count("EmeraldIn"), 2);
    EXPECT_EQ(Count("Out"), 1);
    EXPECT_EQ(Get<Sandforge::Table>("Out").TypeSwappingProduct(), ProductType::RingEmerald);
    // The total is now 3.05 s, just past two craft times of about 1.5 s.
    RunFor(1.5);
    EXPECT_EQ(Made(), 2);
}

TEST_F(CrafterTest, AFullOutputPausesCraftingAndKeepsThePartTimeBuiltUp) {
    // One of the two places is taken beforehand, so a single further item is enough to block the
    // output halfway through a craft.
    Stock("Out", ProductType::RingEmerald, 1);
    Stock("RingIn", ProductType::Ring, 2);
    Stock("EmeraldIn", ProductType::Emerald, 2);
    RunFor(1.0);
    Stock("Out", ProductType::RingEmerald, 1);  // the output (room for 2) is full
    // With the 1.0 s before it this makes 3.0 s, enough for a product if the pause did not hold.
    RunFor(2.0);
    EXPECT_EQ(Made(), 0);
    EXPECT_FALSE(Creating());
    EXPECT_EQ(Count("RingIn"), 2);

    // This only frees one place in the output. The pile of RingIn is merely a receiver with room
    // to spare, so its count no longer stands for rings alone and is not checked after this.
    Get<Sandforge::Table>("Out").GetFromStack(ProductType::RingEmerald, &Get<Sandforge::Stackable>("RingIn"), false);
    // The kept 1.0 s plus 0.45 s gives 1.45 s, still short; the next 0.1 s reaches 1.55 s. Had the
    // pause cleared the time, nothing would be made by then.
    RunFor(0.45);
    EXPECT_TRUE(Creating());
    EXPECT_EQ(Made(), 0);
    RunFor(0.1);
    EXPECT_EQ(Made(), 1) << "the second of time built up before the pause still counts";
}

TEST_F(CrafterTest, AnEmptyInputStopsCraftingWithoutUsingTheOther) {
    Stock("RingIn", ProductType::Ring, 2);
    // Twice the craft time passes, so a machine that ignored the missing emerald would have used
    // up a ring.
    RunFor(3.0);
    EXPECT_EQ(Made(), 0);
    EXPECT_FALSE(Creating());
    EXPECT_EQ(Count("RingIn"), 2);
}

TEST_F(CrafterTest, TheUntypedGetOfAnInputConsumesTheItemAndATypedGetHandsItOver) {
    Stock("RingIn", ProductType::Ring, 2);
    RunFor(0.5);
    auto& input = Get<Sandforge::CraftTable>("RingIn");
    // The output's pile plays the receiving hands. No emerald is stocked, so the machine makes
    // nothing and this count changes only through the two gets below.
    Sandforge::Stackable& hands = Get<Sandforge::Stackable>("Out");
    // The top item is remembered before the get, because afterwards the pile no longer leads to
    // it.
    Sandforge::StackObject* top = Get<Sandforge::Stackable>("RingIn").GetProduct();
    ASSERT_NE(top, nullptr);

    // The untyped get is given a receiver too, yet the item must not arrive there: the input falls
    // to 1 and the hands stay at 0.
    input.GetFromStack(&hands);
    EXPECT_EQ(Count("RingIn"), 1);
    EXPECT_EQ(hands.CurrentCountStack.Value(), 0);
    EXPECT_FALSE(top->gameObject().ActiveSelf()) << "back in its pool";

    input.GetFromStack(ProductType::Ring, &hands, false);
    EXPECT_EQ(Count("RingIn"), 0);
    EXPECT_EQ(hands.CurrentCountStack.Value(), 1);
}

}  // namespace
}  // namespace SandforgeTest
