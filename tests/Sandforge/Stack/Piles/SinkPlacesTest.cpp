// The sinks: a buyer place pays on arrival, the bin's place swallows what it is given,
// the quarry's place hands out fresh pooled items and only counts down.

#include <gtest/gtest.h>

#include <stdexcept>

#include <glm/geometric.hpp>

#include "Sandforge/Consumables/SandPool.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Pool/PoolInScene.h"
#include "Sandforge/Stack/Piles/BuyerStackPlace.h"
#include "Sandforge/Stack/Piles/GarbagePlace.h"
#include "Sandforge/Stack/Piles/QuarryStackPlace.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;
using Sandforge::StackObject;

// Exercises places that consume or supply items instead of storing them. The timed tests stop just
// short of the arrival, check that nothing has been paid or switched off yet, then run past it and
// check the result. Money is read from the level data shared with the buyer place, so the tests
// see the effect of a sale without asking the place. CurrentCountStack stays at 0 for the buyer
// and the bin, and goes negative for the quarry.
class SinkPlacesTest : public StackFixture {};

TEST_F(SinkPlacesTest, BuyerPlaceCreditsThePriceWhenTheItemArrives) {
    auto& buyer = Pile<Sandforge::BuyerStackPlace>("Buyer", 0, glm::vec3(3.0f, 0.0f, 0.0f));
    SetField(buyer, "_speedToPlace", 0.25f);
    Frames(1);  // the place takes the shared state when it starts
    Platform::ObservableInt& money = data->Level().money;
    // A balance other than zero shows that the price is added and does not replace it: 70 + 25 =
    // 95.
    money = 70;

    StackObject& ring = Item(ProductType::Ring, 25);
    ASSERT_TRUE(buyer.PutObject(&ring));
    EXPECT_FALSE(buyer.PutObject(nullptr));
    EXPECT_EQ(buyer.CurrentCountStack, 0);  // a sink counts nothing
    // 0.2 is still short of the 0.25 flight; the further 0.1 brings the total to 0.3, past the
    // arrival.
    RunFor(0.2);
    EXPECT_EQ(money, 70);
    EXPECT_TRUE(ring.gameObject().ActiveSelf());
    RunFor(0.1);
    EXPECT_EQ(money, 95);
    EXPECT_FALSE(ring.gameObject().ActiveSelf());
    EXPECT_EQ(buyer.GetCount(), 0);
}

TEST_F(SinkPlacesTest, BuyerPlaceSwallowsSandWithoutPaying) {
    auto& buyer = Pile<Sandforge::BuyerStackPlace>("Buyer", 0);
    Frames(1);
    data->Level().money = 10;
    Platform::GameObject& sandObject = Object("Sand");
    sandObject.AddComponent<Sandforge::SandPool>();
    auto& sand = *sandObject.AddComponent<StackObject>();
    ASSERT_TRUE(buyer.PutObject(&sand));
    RunFor(0.2);
    EXPECT_FALSE(sandObject.ActiveSelf());
    EXPECT_EQ(data->Level().money, 10);
}

TEST_F(SinkPlacesTest, BinPlaceDropsAnItemAtMostOneUnitAndSwitchesItOff) {
    auto& bin = Pile<Sandforge::GarbagePlace>("Bin", 0, glm::vec3(5.0f, 0.0f, 0.0f));
    SetField(bin, "_moveTime", 0.5f);
    Platform::GameObject& holder = Object("Holder");
    StackObject& item = Item(ProductType::Ruby);
    // Given a parent so that the null parent after PutObject proves the bin detaches the item at
    // once, before a frame runs.
    item.transform().SetParent(&holder.GetTransform());

    EXPECT_FALSE(bin.PutObject(nullptr));
    ASSERT_TRUE(bin.PutObject(&item));
    EXPECT_EQ(item.transform().Parent(), nullptr);
    // 0.45 of 0.5 is nine tenths of the move. At an even pace a drop limited to one unit has
    // covered about 0.9, within the bounds below, while the full 5 units to the bin would give
    // about 4.5.
    RunFor(0.45);
    EXPECT_TRUE(item.gameObject().ActiveSelf());
    const float moved = glm::distance(item.transform().Position(), glm::vec3(0.0f));
    EXPECT_GT(moved, 0.8f);
    EXPECT_LE(moved, 1.0f);
    RunFor(0.1);
    EXPECT_FALSE(item.gameObject().ActiveSelf());
    EXPECT_EQ(bin.CurrentCountStack, 0);
}

TEST_F(SinkPlacesTest, QuarryPlaceHandsOutFreshItemsAndCountsBelowZero) {
    Platform::GameObject& sandTemplate = Object("SandTemplate");
    auto& sandProduct = *sandTemplate.AddComponent<Sandforge::SandPool>();
    SetField(sandProduct, "_productType", ProductType::Sand);
    sandTemplate.AddComponent<StackObject>();
    // The template is inactive, so the ActiveInHierarchy check below shows that items are switched
    // on when they are handed out.
    sandTemplate.SetActive(false);
    auto& pool = *Object("Pool").AddComponent<Sandforge::PoolInScene>();
    // Smaller than the three items requested below, so the last request also covers a pool asked
    // for more than its size.
    SetField(pool, "_size", 2);
    SetField(pool, "_prefabs", std::vector<Platform::Ref<Sandforge::PoolObjectBase>>{&sandProduct});

    auto& quarry = Pile<Sandforge::QuarryStackPlace>("Quarry", 0);
    auto& backpack = Pile<Sandforge::VerticalStackPlace>("Backpack", 5, glm::vec3(2.0f, 0.0f, 0.0f));
    Frames(1);

    // The quarry answers only a request that names a type here; the call without one gives null
    // even though the pool can supply sand.
    EXPECT_EQ(quarry.GetProduct(), nullptr);
    EXPECT_THROW(quarry.PutObject(&Item(ProductType::Sand)), std::logic_error);
    for (int i = 0; i < 3; ++i) {
        StackObject* sand = quarry.GetProduct(ProductType::Sand);
        ASSERT_NE(sand, nullptr);
        EXPECT_TRUE(sand->gameObject().ActiveInHierarchy());
        // The receiver accepts first and the giver lets go afterwards, so a refused item would not
        // lower the quarry's count.
        ASSERT_TRUE(backpack.PutObject(sand));
        quarry.RemoveObject(sand, false);
    }
    // Three removals from 0 with no matching put give -3. The count is not clamped, so it must not
    // be read as remaining stock.
    EXPECT_EQ(quarry.CurrentCountStack, -3);
    EXPECT_EQ(backpack.CurrentCountStack, 3);
    // The backpack already counts three items, but lists them only once they have flown in.
    RunFor(0.2);
    EXPECT_EQ(backpack.GetCount(), 3);
}

}  // namespace
}  // namespace SandforgeTest
