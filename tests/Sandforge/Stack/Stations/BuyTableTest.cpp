// The cash desk: which product the next buyer wants by level, a payment that puts a cash
// item worth the product's price on the pile (from a buyer's hand only), a full pile's
// refused cash back in its pool, and the player's collection: one item per frame, one
// GET_MONEY per emptied pile.

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "Platform/Core/MessageBus.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/PlayerDeliver.h"
#include "Sandforge/Pool/PoolInScene.h"
#include "Sandforge/Products/GlassProduct.h"
#include "Sandforge/Stack/Piles/VerticalCashStackPlace.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::BuyTable;
using Sandforge::DeliverType;
using Sandforge::ProductType;
using Sandforge::TableAction;

// Builds a desk, carriers and a cash pool in a small simulated scene, then checks what the desk
// does as frames pass. Desk() supplies the station and its trigger volume, and Hand() supplies
// buyers who stay out of that volume and pay through direct PutToStack calls. Results are read
// from three places that have to agree: the desk's own counters, the pooled cash items still
// active, and the money in the level data. The fixture's constructor sets up the pool, the
// starting balance and the message counter before a desk exists. Collection is the exception to
// direct calls, since it starts when a player moves into the volume.
const glm::vec3 kDesk(0.0f);
// Twenty units from the desk, far outside its 2-unit trigger box, so a carrier standing here takes
// no part until a test moves it.
const glm::vec3 kAway(0.0f, 0.0f, -20.0f);

class BuyTableTest : public StackFixture {
protected:
    BuyTableTest() {
        // Money is the one kind listed, and ActiveCash() reads objects[0]; another kind placed
        // ahead of it would make that helper count the wrong items.
        ItemPool({{ProductType::Money, 0}}, 2);
        fx = &Object("Fx");
        // Starts switched off, so finding it on later proves that the desk did it.
        fx->SetActive(false);
        // A starting balance other than zero shows that earnings are added to it and do not
        // replace it: 70 + 35 gives 105.
        data->Level().money = 70;
        messages = engine.Bus().Subscribe<Sandforge::MessageService>([this](const Sandforge::MessageService& m) {
            if (m.ID() == Sandforge::StateGame::GET_MONEY) ++getMoney;
        });
    }
    // The handler captures this fixture and writes getMoney, so it must leave the bus before the
    // fixture's members are destroyed.
    ~BuyTableTest() override { messages.Dispose(); }

    /// A desk with a cash pile, as the level has it; `delay` is its pick period.
    BuyTable& Desk(double delay = 5.0) {
        Platform::GameObject& object = Object("Desk", kDesk);
        // A capacity of 0 does not keep cash off this pile: the collection test lays three items
        // on it. It is a child of the desk's object because TopPrice() looks it up there.
        auto& pile = Pile<Sandforge::VerticalCashStackPlace>("Cash", 0, kDesk, &object);
        BuyTable& desk = *object.AddComponent<BuyTable>();
        SetField(desk, "_stackPlace", Platform::Ref<Sandforge::Stackable>(&pile));
        SetField(desk, "_actionForAI", TableAction::put);
        SetField(desk, "_typeSwappingProduct", ProductType::Emerald);
        SetField(desk, "_delay", delay);
        SetField(desk, "_fx", Platform::Ref<Platform::GameObject>(fx));
        auto& box = *object.AddComponent<Platform::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(glm::vec3(2.0f));
        // Runs after every field and the collider are in place, so the desk's first frame already
        // sees its pile, period and effect.
        Frames(1);
        return desk;
    }
    /// The hand of a carrier of `kind` (a buyer unless said), holding one landed product
    /// worth `price`, away from the desk.
    Sandforge::Stackable& Hand(int price, DeliverType kind = DeliverType::Buyer) {
        // Carriers stand in a row two units apart, the first at x = 5 and the second at x = 7. The
        // number is raised on the next line, so a carrier's place and name use the same one.
        const glm::vec3 at = kAway + glm::vec3(static_cast<float>(5 + 2 * carriers_), 0, 0);
        auto& carrier = Carrier("Carrier" + std::to_string(carriers_++), kind, at);
        Sandforge::Stackable& hand = *carrier.HandStack();
        hand.MaxCountStack = 1;
        Fill(hand, 1, ProductType::Emerald, price);
        return hand;
    }
    // Counts cash that is out of the pool, wherever it is. An item taken for a payment and not
    // given back makes this larger than the desk's own count.
    int ActiveCash() {
        int active = 0;
        auto* pool = engine.ActiveScene().Find("Pool")->GetComponent<Sandforge::PoolInScene>();
        for (const auto& item : pool->objects[0].pooledObjects) active += item->ActiveInHierarchy() ? 1 : 0;
        return active;
    }
    // Returns -1 for an empty pile, which no test uses as a price. The cast is unchecked, so the
    // top item must carry a GlassProduct.
    static int TopPrice(BuyTable& desk) {
        auto* pile = desk.gameObject().GetComponentInChildren<Sandforge::Stackable>();
        auto* top = pile->GetProduct();
        return top != nullptr ? static_cast<Sandforge::GlassProduct*>(top->Product())->price : -1;
    }
    int Money() { return data->Level().money; }

    Platform::GameObject* fx = nullptr;
    Platform::Subscription messages;
    int getMoney = 0;

private:
    int carriers_ = 0;
};

TEST_F(BuyTableTest, TheWantedProductIsDrawnByLevelAndHeldWhileABuyerIsOnItsWay) {
    struct Row {
        int level;
        std::set<int> values;
    };
    // Even levels reach up to level + 2, so level 6 draws 2 to 8. Odd levels from 3 on reach up to
    // the level itself, so level 7 draws 2 to 7, fewer than level 6. Level 1 has 2 alone.
    const Row rows[] = {{0, {2}},
                        {1, {2}},
                        {2, {2, 3, 4}},
                        {3, {2, 3}},
                        {4, {2, 3, 4, 5, 6}},
                        {5, {2, 3, 4, 5}},
                        {6, {2, 3, 4, 5, 6, 7, 8}},
                        {7, {2, 3, 4, 5, 6, 7}}};
    // With a period of one frame the draws come fast enough to collect a whole range; the default
    // 5 seconds would give hardly any in the frames run here.
    BuyTable& desk = Desk(kFrame);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        data->Level().level = row.level;
        std::set<int> seen;
        // With at most seven values, an even draw would miss a given one in 400 tries with a
        // chance of (6/7)^400, practically zero. The level is set before the frame runs, so an 8
        // left over from level 6 would fail the row for level 7.
        for (int i = 0; i < 400; ++i) {
            Frames(1);
            seen.insert(static_cast<int>(desk.TypeSwappingProduct()));
        }
        Frames(1);
        EXPECT_EQ(seen, row.values);
    }
    desk.isDeliverOnWay = true;
    const ProductType held = desk.TypeSwappingProduct();
    // At level 7 six values are possible, so a hundred unchanged frames cannot be put down to
    // luck.
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        ASSERT_EQ(desk.TypeSwappingProduct(), held);
    }
}

TEST_F(BuyTableTest, ALevelAtTheTopOfItsRangeStillDrawsAcrossTheWholeRange) {
    // A hostile save's level: the bound is worked out wide, so the draw reaches far past the
    // products (no buyer is sent for those) instead of wrapping round to Emerald alone.
    BuyTable& desk = Desk(kFrame);
    // INT_MAX is odd and INT_MAX - 1 is even, so both kinds of bound are tried. For the even one,
    // level + 2 no longer fits an int.
    for (const int level : {INT_MAX, INT_MAX - 1}) {
        SCOPED_TRACE(level);
        data->Level().level = level;
        int beyond = 0;
        for (int i = 0; i < 50; ++i) {
            Frames(1);
            beyond += static_cast<int>(desk.TypeSwappingProduct()) > static_cast<int>(ProductType::Money) ? 1 : 0;
        }
        // Allows a few draws to land among the real products, while a range that had collapsed
        // would give 0 out of 50.
        EXPECT_GT(beyond, 40);
    }
}

TEST_F(BuyTableTest, TheFirstPickComesOnePeriodAfterTheStart) {
    data->Level().level = 6;
    BuyTable& desk = Desk(5.0);
    RunFor(4.9);
    EXPECT_EQ(desk.TypeSwappingProduct(), ProductType::Emerald);
    // Emerald can itself be drawn, so seeing it again would not tell whether a pick took place.
    // Everything serves as a marker that a pick has to replace once the run passes 5 seconds (4.9
    // + 0.2).
    SetField(desk, "_typeSwappingProduct", ProductType::Everything);
    RunFor(0.2);
    EXPECT_NE(desk.TypeSwappingProduct(), ProductType::Everything);
}

TEST_F(BuyTableTest, APaymentPlacesCashWorthThePriceAndLeavesTheProductInHand) {
    BuyTable& desk = Desk();
    Sandforge::Stackable& hand = Hand(25);
    desk.PutToStack(ProductType::Emerald, &hand);
    RunFor(0.2);
    EXPECT_EQ(desk.Count(), 1);
    EXPECT_EQ(TopPrice(desk), 25);
    EXPECT_EQ(hand.CurrentCountStack, 1);
    EXPECT_EQ(desk.Payments(), 1);

    // An empty hand pays nothing, and the cash item the pool gave goes straight back.
    Sandforge::Stackable& empty = *Carrier("EmptyHanded", DeliverType::Buyer, kAway).HandStack();
    desk.PutToStack(ProductType::Emerald, &empty);
    EXPECT_EQ(desk.Count(), 1);
    // The one active item is the first payment's. No frame has run since the empty hand's call, so
    // the return to the pool has to happen within the call itself.
    EXPECT_EQ(ActiveCash(), 1);
}

TEST_F(BuyTableTest, OnlyABuyerPaysWhatOtherCarriersHoldMakesNoCash) {
    BuyTable& desk = Desk();
    // Each carrier holds the same product at the same price a buyer would pay, so the carrier's
    // kind is the sole reason for refusal.
    for (const DeliverType kind : {DeliverType::Worker, DeliverType::Seller, DeliverType::Player}) {
        SCOPED_TRACE(static_cast<int>(kind));
        desk.PutToStack(ProductType::Emerald, &Hand(25, kind));
    }
    // A stack that belongs to no carrier at all must be refused too, without failing on the absent
    // carrier.
    auto& loose = Pile<Sandforge::VerticalStackPlace>("Loose", 1, kAway);
    Fill(loose, 1, ProductType::Emerald, 25);
    desk.PutToStack(ProductType::Emerald, &loose);
    RunFor(0.2);
    EXPECT_EQ(desk.Count(), 0);
    EXPECT_EQ(desk.Payments(), 0);
    EXPECT_EQ(ActiveCash(), 0);

    // The same desk now accepts a buyer, which shows that the refusals above came from who was
    // paying and not from the desk's state.
    desk.PutToStack(ProductType::Emerald, &Hand(25));
    RunFor(0.2);
    EXPECT_EQ(desk.Payments(), 1);
}

TEST_F(BuyTableTest, CashThatAFullPileRefusesGoesBackToItsPool) {
    auto& desk = Station<BuyTable>("Desk", TableAction::put, ProductType::Emerald, 0, kDesk);
    SetField(desk, "_maxCount", 1);
    Frames(1);
    Sandforge::Stackable& hand = Hand(25);
    desk.PutToStack(ProductType::Emerald, &hand);
    // The product stays in the buyer's hand after paying, so the same hand can pay again; this
    // second payment meets a pile already at its limit of 1 and must not count.
    desk.PutToStack(ProductType::Emerald, &hand);
    RunFor(0.2);
    EXPECT_EQ(desk.Count(), 1);
    EXPECT_EQ(ActiveCash(), 1);
    EXPECT_EQ(desk.Payments(), 1);
}

TEST_F(BuyTableTest, ThePlayerCollectsOneItemPerFrameAndOneMessagePerEmptiedPile) {
    BuyTable& desk = Desk();
    for (int price : {5, 10, 20}) desk.PutToStack(ProductType::Emerald, &Hand(price));
    RunFor(0.2);
    ASSERT_EQ(desk.Count(), 3);
    auto& player = Carrier<Sandforge::PlayerDeliver>("Player", DeliverType::Player, kAway);
    Frames(1);

    player.transform().SetPosition(kDesk);
    int frames = 0;
    // The frame limit ends the loop if nothing is collected, so a failure shows in the checks
    // below and not as a hang.
    while (desk.Count() > 0 && frames < 20) {
        const int before = Money();
        Frames(1);
        ++frames;
        // Until the desk has seen the player the count stays at 3 and money may stand still. From
        // the first item on, each frame must bring some.
        if (desk.Count() < 3) {
            EXPECT_GT(Money(), before);
        }
    }
    EXPECT_EQ(Money(), 70 + 35);
    EXPECT_LE(frames, 5);  // the physics step that sees the player, then one item per frame
    // The message comes one frame after the one that took the last item, so at this point it must
    // still be missing.
    EXPECT_EQ(getMoney, 0);
    Frames(1);
    EXPECT_EQ(getMoney, 1);
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_EQ(desk.MoneyEarned(), 35);
    EXPECT_EQ(ActiveCash(), 0);

    // Standing on at the empty pile: no effect, no message.
    fx->SetActive(false);
    // The effect was switched off by hand just before, so a repeated trigger during this second
    // would be visible.
    RunFor(1.0);
    EXPECT_EQ(getMoney, 1);
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(Money(), 105);
}

TEST_F(BuyTableTest, OnlyThePlayerCollectsAndTheDeskHandsNothingOut) {
    BuyTable& desk = Desk();
    desk.PutToStack(ProductType::Emerald, &Hand(5));
    RunFor(0.2);
    auto& worker = Carrier("Worker", DeliverType::Worker, kDesk);
    // The worker stands inside the trigger volume for a full second, long enough for a player to
    // have emptied the pile.
    RunFor(1.0);
    EXPECT_EQ(desk.Count(), 1);
    // Has room for five items, so the refusals below cannot be blamed on a full taker.
    auto& hand = Pile<Sandforge::VerticalStackPlace>("Taker", 5, kAway);
    desk.GetFromStack(ProductType::Everything, &hand, false);
    desk.GetFromStack(ProductType::Emerald, &hand, false);
    EXPECT_EQ(desk.Count(), 1);
    EXPECT_EQ(hand.CurrentCountStack, 0);
    EXPECT_EQ(Money(), 70);
    (void)worker;
}

}  // namespace
}  // namespace SandforgeTest
