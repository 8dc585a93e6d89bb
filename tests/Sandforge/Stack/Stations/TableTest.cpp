// Stations: one item per transfer by product type, refusals that change nothing, the
// purchase flag in the settings store, and the bin's lid.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Sandforge/Stack/Piles/GarbagePlace.h"
#include "Sandforge/Stack/Stations/CourierTable.h"
#include "Sandforge/Stack/Stations/GarbageTable.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;
using Sandforge::SwapTable;
using Sandforge::TableAction;
using Sandforge::VerticalStackPlace;

/// A station whose untyped put is its own, to see which one a typed put reaches.
class CountingPutTable : public Sandforge::CourierTable {
public:
    using Sandforge::CourierTable::PutToStack;
    int untypedPuts = 0;
    // Moves nothing, so the carrier keeps its item and the table's count stays put. Declaring this
    // overload would hide the typed one of the base class; the using line above keeps both
    // callable.
    void PutToStack(Sandforge::Stackable*) override { ++untypedPuts; }
};

class TableTest : public StackFixture {
protected:
    TableTest()
        : StackFixture([](Platform::TypeRegistry& registry) {
              // This type exists in this test alone, so the registry has to be told of it, and of
              // its base class, before a station of this kind is built.
              registry.RegisterComponent<CountingPutTable, Sandforge::CourierTable>("CountingPutTable");
          }) {}
};

TEST_F(TableTest, RefusedTransfersLeaveBothPilesAsTheyWere) {
    struct Case {
        const char* name;
        TableAction direction;
        ProductType type;
        // Read as held and capacity for each side: 2, 2, 1, 5 is a carrier holding 2 of 2 and a
        // table holding 1 of 5.
        int carrierItems, carrierMax, tableItems, tableMax;
    };
    // Each case has a single obstacle. In the typed get, for instance, the carrier has room for
    // five and the table holds two items, but they are rings and not rubies.
    const Case cases[] = {
        {"get into a full carrier stack", TableAction::get, ProductType::Ring, 2, 2, 1, 5},
        {"put onto a full table", TableAction::put, ProductType::Ring, 1, 5, 3, 3},
        {"untyped put onto a full table", TableAction::put, ProductType::Everything, 1, 5, 3, 3},
        {"typed get of a type the table lacks", TableAction::get, ProductType::Ruby, 0, 5, 2, 5},
        {"typed put of a type the carrier lacks", TableAction::put, ProductType::Ruby, 2, 5, 0, 5},
        {"get from an empty table", TableAction::get, ProductType::Everything, 0, 5, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& hands = Pile<VerticalStackPlace>("Hands", c.carrierMax);
        auto& table = Station<Sandforge::CourierTable>("Table", c.direction, c.type, c.tableMax, glm::vec3(3, 0, 0));
        // Found through this table's own object, because the piles and tables of earlier cases are
        // still in the scene under the same names.
        auto& pile = *table.gameObject().GetComponentInChildren<VerticalStackPlace>();
        Fill(hands, c.carrierItems, ProductType::Ring);
        Fill(pile, c.tableItems, ProductType::Ring);
        if (c.direction == TableAction::get) {
            table.GetFromStack(c.type, &hands, false);
        } else {
            table.PutToStack(c.type, &hands);
        }
        // Both count readings are compared on the carrier's side and on the pile, so a refusal
        // that changed one and not the other would be caught.
        EXPECT_EQ(hands.CurrentCountStack, c.carrierItems);
        EXPECT_EQ(hands.GetCount(), c.carrierItems);
        EXPECT_EQ(table.Count(), c.tableItems);
        EXPECT_EQ(pile.GetCount(), c.tableItems);
    }
}

TEST_F(TableTest, TypedGetTakesTheTopmostOfThatTypeWithoutResorting) {
    auto& hands = Pile<VerticalStackPlace>("Hands", 5);
    auto& table = Station<Sandforge::CourierTable>("Exit", TableAction::get, ProductType::Ruby, 5, glm::vec3(3, 0, 0));
    auto& pile = *table.gameObject().GetComponentInChildren<VerticalStackPlace>();
    // The ruby goes in first and ends up under the ring, so the typed get has to reach past the
    // top item. The wait lets each item land before the next is put.
    for (ProductType type : {ProductType::Ruby, ProductType::Ring}) {
        pile.PutObject(&Item(type));
        RunFor(0.15);
    }
    Sandforge::StackObject* ring = pile.GetProduct();
    const glm::vec3 ringAt = ring->transform().Position();

    table.GetFromStack(ProductType::Ruby, &hands, false);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(hands.CurrentCountStack, 1);
    // Gives a re-sort time to move the ring, so the exact position check below would notice it.
    RunFor(0.2);
    EXPECT_EQ(pile.GetProduct(), ring);
    EXPECT_EQ(ring->transform().Position(), ringAt);  // the table's pile is not re-sorted
}

TEST_F(TableTest, TypedPutOfEverythingRunsTheUntypedOverride) {
    auto& hands = Pile<VerticalStackPlace>("Hands", 5);
    Fill(hands, 1, ProductType::Ring);
    auto& table = Station<CountingPutTable>("Order", TableAction::put, ProductType::Everything, 5);
    // Both calls go through the typed overload. This one is passed on to the untyped override,
    // which leaves the ring in the carrier's hands for the next call.
    table.PutToStack(ProductType::Everything, &hands);
    EXPECT_EQ(table.untypedPuts, 1);
    // A definite type must not reach the override: the counter stays at 1 and the ring really
    // moves, which accounts for the table's count of 1.
    table.PutToStack(ProductType::Ring, &hands);
    EXPECT_EQ(table.untypedPuts, 1);
    EXPECT_EQ(table.Count(), 1);
}

TEST_F(TableTest, PurchaseFlagIsTheSettingUnderTheObjectName) {
    auto& table = Station<SwapTable>("SellTable1", TableAction::put, ProductType::Ring, 5);
    // Nothing has been stored under this name yet, and a missing setting reads as not bought.
    EXPECT_FALSE(table.IsOpen());
    table.SetIsOpen(true);
    EXPECT_TRUE(table.IsOpen());
    EXPECT_EQ(engine.Settings().GetInt("SellTable1", 0), 1);
    table.SetIsOpen(false);
    // The fallback is -1 here, so reading 0 proves that closing wrote a value and did not merely
    // leave the setting absent.
    EXPECT_EQ(engine.Settings().GetInt("SellTable1", -1), 0);

    // A bought station appears: its object is switched on and the flag written.
    auto& other = Station<SwapTable>("Bin1", TableAction::put, ProductType::Ring, 5);
    other.gameObject().SetActive(false);
    other.EnableCreateAnimate();
    EXPECT_TRUE(other.gameObject().ActiveSelf());
    EXPECT_TRUE(other.IsOpen());

    // Two stations whose objects share a name share the flag.
    auto& twin = Station<SwapTable>("Bin1", TableAction::put, ProductType::Ring, 5);
    // This station was not opened itself; it reads the flag written through the other one. Object
    // names therefore have to be unique wherever stations are bought separately.
    EXPECT_TRUE(twin.IsOpen());
}

TEST_F(TableTest, DeliveryPointFallsBackToTheTable) {
    auto& table = Station<SwapTable>("Table", TableAction::put, ProductType::Ring, 5, glm::vec3(1, 2, 3));
    // No delivery point has been assigned, so the table's own position is the answer.
    EXPECT_EQ(table.PointForDeliver(), glm::vec3(1, 2, 3));
    Platform::GameObject& point = Object("Point", glm::vec3(4, 0, 4));
    SetField(table, "_pointForDeliver", Platform::Ref<Platform::Transform>(&point.GetTransform()));
    EXPECT_EQ(table.PointForDeliver(), glm::vec3(4, 0, 4));
}

TEST_F(TableTest, StackCountIsThePilesOwnUntilThePileIsGone) {
    auto& table = Station<SwapTable>("Table", TableAction::put, ProductType::Ring, 5);
    auto& pile = *table.gameObject().GetComponentInChildren<VerticalStackPlace>();
    // Compares addresses, not values: the table hands out the pile's own counter, so a holder sees
    // later changes without asking again.
    ASSERT_EQ(table.GetStackCount(), &pile.CurrentCountStack);
    engine.Destroy(pile.gameObject());
    Frames(1);
    // Once the pile is destroyed the table answers with null, and Count() reads 0. A pointer
    // fetched earlier does not become null by itself, so it must not be kept beyond the pile's
    // life.
    EXPECT_EQ(table.GetStackCount(), nullptr);
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(TableTest, SwapTableCapacity) {
    auto& byDefault = Station<SwapTable>("A", TableAction::put, ProductType::Ring, 3);
    auto& keeps = Station<SwapTable>("B", TableAction::put, ProductType::Ring, 3);
    // Has to be set before the frame below, where the capacity is settled. Left alone, the field
    // replaces the pile's 3 with 10; at 0 the pile keeps its own 3.
    SetField(keeps, "_maxCount", 0);
    Frames(1);
    EXPECT_EQ(byDefault.MaxCountStack(), 10);
    EXPECT_EQ(keeps.MaxCountStack(), 3);
}

class GarbageTableTest : public StackFixture {
protected:
    // Turns the quaternion back into an angle about z: at 30 degrees z is sin 15 and w is cos 15,
    // and twice their atan2 is 30 again. This holds only while the lid turns about z alone.
    static float LidDegrees(const Platform::Transform& lid) {
        const glm::quat q = lid.LocalRotation();
        return glm::degrees(2.0f * std::atan2(q.z, q.w));
    }
};

TEST_F(GarbageTableTest, LidOpensForCarriersOnlyAndStopsShortOfItsTarget) {
    Platform::GameObject& binObject = Object("Bin", glm::vec3(10.0f, 0.0f, 0.0f));
    auto& pile = Pile<Sandforge::GarbagePlace>("BinPile", 0, glm::vec3(10.0f, 0.0f, 0.0f), &binObject);
    Platform::GameObject& lid = Object("Lid", glm::vec3(10.0f, 1.0f, 0.0f), &binObject);
    auto& bin = *binObject.AddComponent<Sandforge::GarbageTable>();
    SetField(bin, "_stackPlace", Platform::Ref<Sandforge::Stackable>(&pile));
    SetField(bin, "_cap", Platform::Ref<Platform::Transform>(&lid.GetTransform()));
    auto& volume = *binObject.AddComponent<Platform::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize(glm::vec3(2.0f));
    auto& carrier = Carrier("Worker", Sandforge::DeliverType::Seller);
    Platform::GameObject& product = Object("LooseItem");
    // Gives the loose item a collider, so it can touch the bin's volume like a carrier does; what
    // it lacks is being a carrier.
    product.AddComponent<Platform::BoxCollider>();
    Frames(3);

    product.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    RunFor(0.3);
    EXPECT_FLOAT_EQ(LidDegrees(lid.GetTransform()), 0.0f);

    // Watch the lid frame by frame from the frame the carrier is seen entering.
    carrier.transform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    float previous = LidDegrees(lid.GetTransform());
    // Holds the first frame in which the lid moved, or -1 before that. The frames before the bin
    // notices the carrier are thus not judged.
    int opening = -1;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        const float now = LidDegrees(lid.GetTransform());
        if (opening < 0 && now > previous) opening = frame;
        if (opening >= 0) {
            // Once opening, the lid may not swing back; the small margin absorbs rounding in the
            // conversion to degrees.
            EXPECT_GE(now, previous - 1e-3f);
        }
        previous = now;
    }
    ASSERT_GE(opening, 0);
    EXPECT_GT(previous, 30.0f);
    EXPECT_LT(previous, 40.0f);  // never set onto the target itself

    // The loose item still lies in the volume, so the lid has to close on the carrier's leaving
    // alone.
    carrier.transform().SetPosition(glm::vec3(0.0f));
    RunFor(0.4);
    // From about 37 degrees toward -4: the last step is a frame short of the target.
    EXPECT_LT(LidDegrees(lid.GetTransform()), 2.0f);
    EXPECT_GT(LidDegrees(lid.GetTransform()), -4.0f);
}

}  // namespace
}  // namespace SandforgeTest
