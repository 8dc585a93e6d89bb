// The courier: an order shows it and its arrow; exactly the ordered count completes the
// order, the courier pays what lies on its station, leaves and empties the station; an
// open order is abandoned by the next call; the count is checked once at start-up, and an
// empty station never counts as filled.

#include <gtest/gtest.h>

#include <vector>

#include "Sandforge/BorderArrows/BorderArrow.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/DeliverCourierAI.h"
#include "Sandforge/Stack/Stations/CourierTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::DeliverCourierAI;
using Sandforge::DeliverType;
using Sandforge::ProductType;
using Sandforge::TableAction;

// Plays through a courier's orders at one table, with a pile standing in for the player's hands.
// When the courier is free, SetTask gives the table the ordered count as its capacity, and filling
// the table to that capacity sends the courier off. Payment is checked twice, by counting the
// courier's GET_MONEY messages and by the level's money, at ten for each emerald. Build has to run
// first in a test, since the other helpers use the table, courier and hands it creates.
constexpr int kEmeraldPrice = 10;

class DeliverCourierAITest : public StackFixture {
protected:
    /// The courier table starts with capacity `startMax` and `startCount` items on it.
    void Build(int startMax = 1, int startCount = 0) {
        resources.Write("ArrowsContainer.json", R"({"objects": [{"name": "ArrowsContainer"}]})");
        resources.Write("BorderArrow.json",
                        R"({"objects": [{"name": "BorderArrow", "components": [{"type": "BorderArrow"}]}]})");
        table = &Station<Sandforge::CourierTable>("CourierTable", TableAction::put, ProductType::Money, startMax,
                                                  glm::vec3(0.0f, 0.0f, 4.0f));
        SetField(*table, "_actionForPlayer", TableAction::put);
        Fill(TablePile(), startCount, ProductType::Emerald, kEmeraldPrice);
        courier = &Carrier<DeliverCourierAI>("Courier", DeliverType::Courier, glm::vec3(10.0f, 0.0f, 0.0f));
        model = &Object("Model", glm::vec3(10.0f, 0.0f, 0.0f), &courier->gameObject());
        SetField(*courier, "_table", Platform::Ref<Sandforge::CourierTable>(table));
        SetField(*courier, "_model", Platform::Ref<Platform::GameObject>(model));
        hands = &Pile<Sandforge::VerticalStackPlace>("PlayerHands", 10);
        payments = 0;
        Lifetime(engine.Bus().Subscribe<Sandforge::MessageService>([this](const Sandforge::MessageService& m) {
            if (m.ID() == Sandforge::StateGame::GET_MONEY && m.Sender() == courier) ++payments;
        }));
        Frames(2);
    }
    bool ArrowShown() const {
        const Sandforge::BorderArrow* arrow = courier->Arrow();
        return arrow != nullptr && arrow->gameObject().ActiveSelf();
    }
    void Lifetime(Platform::Subscription s) { subscriptions.push_back(std::move(s)); }
    Sandforge::Stackable& TablePile() {
        return *table->gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>();
    }
    /// The player puts `count` emeralds on the courier's station.
    void Deliver(int count) {
        Fill(*hands, count, ProductType::Emerald, kEmeraldPrice);
        for (int i = 0; i < count; ++i) table->PutToStack(ProductType::Emerald, hands);
        RunFor(0.2);
    }

    Sandforge::CourierTable* table = nullptr;
    DeliverCourierAI* courier = nullptr;
    Platform::GameObject* model = nullptr;
    Sandforge::Stackable* hands = nullptr;
    int payments = 0;
    // Declared last and so destroyed first, before the counter that the callback reaches through
    // this.
    std::vector<Platform::Subscription> subscriptions;
};

TEST_F(DeliverCourierAITest, ExactlyTheOrderedCountCompletesTheOrderAndThePaymentIsTheGoodsValue) {
    Build();
    EXPECT_FALSE(model->ActiveSelf()) << "hidden until an order";
    ASSERT_NE(courier->Arrow(), nullptr);
    EXPECT_EQ(courier->Arrow()->Target(), &courier->transform());
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(courier->BackpackStack()->MaxCountStack, 99);
    // A starting sum other than zero shows that the payment is added: 70 + 30 = 100.
    data->Level().money = 70;

    courier->SetTask(3, ProductType::Emerald);
    EXPECT_TRUE(courier->currentTask);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_EQ(table->MaxCountStack(), 3);
    EXPECT_EQ(table->TypeSwappingProduct(), ProductType::Emerald);
    EXPECT_TRUE(courier->OrderOpen());
    EXPECT_TRUE(ArrowShown());

    Deliver(2);
    EXPECT_FALSE(courier->OnWay) << "two of three complete nothing";
    Deliver(1);
    EXPECT_TRUE(courier->OnWay);
    EXPECT_FALSE(courier->OrderOpen());
    EXPECT_EQ(courier->OrdersCompleted(), 1);

    RunFor(1.0);  // leaves and pays for the three emeralds
    EXPECT_EQ(payments, 1);
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(data->Level().money, 70 + 3 * kEmeraldPrice);
    EXPECT_EQ(courier->MoneyEarned(), 3 * kEmeraldPrice);
    EXPECT_EQ(table->Count(), 3) << "the goods stay until the emptying";

    // About 7.2 s after the last emerald the courier is no longer on its way; the goods are gone
    // by 7.7 s.
    RunFor(6.0);
    EXPECT_FALSE(courier->OnWay);
    RunFor(0.5);
    EXPECT_EQ(table->Count(), 0);
    EXPECT_EQ(courier->BackpackStack()->CurrentCountStack, 0);
    EXPECT_EQ(payments, 1) << "the falling count completes nothing";
    EXPECT_EQ(data->Level().money, 70 + 3 * kEmeraldPrice);

    // Done: the next call only ends that state, the one after it places an order again.
    courier->SetTask(4, ProductType::Emerald);
    // The call asked for four, yet the capacity is still three: it sent the courier away without
    // placing an order.
    EXPECT_TRUE(courier->OnWay);
    EXPECT_EQ(table->MaxCountStack(), 3);
    // The model is hidden by 5.1 s, but the task flag is checked only at 30.1 s, after the whole
    // absence. An order placed earlier would be ignored.
    RunFor(5.1);
    EXPECT_FALSE(model->ActiveSelf());
    RunFor(25.0);
    EXPECT_FALSE(courier->currentTask);
    // A destroyed arrow is made anew by the next order.
    engine.Destroy(courier->Arrow()->gameObject());
    // The arrow is looked up again only after a frame has passed since the destroy call.
    Frames(1);
    EXPECT_EQ(courier->Arrow(), nullptr);
    // The smaller steps above left the capacity at three, so four here proves that a new order was
    // placed.
    courier->SetTask(4, ProductType::Ring);
    EXPECT_EQ(table->MaxCountStack(), 4);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_TRUE(ArrowShown());
}

TEST_F(DeliverCourierAITest, AnOpenOrderIsAbandonedAndItsPartialGoodsDiscardedAfterThirtySeconds) {
    Build();
    courier->SetTask(5, ProductType::Emerald);
    // Two of five leaves the order open, with goods on the table to be discarded later.
    Deliver(2);
    courier->SetTask(2, ProductType::Emerald);  // abandons
    EXPECT_TRUE(courier->OnWay);
    EXPECT_EQ(table->MaxCountStack(), 5) << "the abandon places no order";
    EXPECT_FALSE(ArrowShown());
    courier->SetTask(2, ProductType::Emerald);  // ignored while on the way
    EXPECT_EQ(table->MaxCountStack(), 5);
    // 29 s and then 30.5 s bracket the thirty-second wait: both emeralds are still there at the
    // first and gone at the second.
    RunFor(29.0);
    EXPECT_EQ(table->Count(), 2);
    RunFor(1.5);
    EXPECT_EQ(table->Count(), 0);
    EXPECT_FALSE(courier->OnWay);
    EXPECT_FALSE(courier->currentTask);
    EXPECT_EQ(courier->OrdersCompleted(), 0);
    EXPECT_EQ(payments, 0);
}

TEST_F(DeliverCourierAITest, AStationFullAtStartUpCountsAsCompleted) {
    // Capacity two with two items on it, so the table is full without any delivery or SetTask
    // call.
    Build(2, 2);
    EXPECT_TRUE(courier->OnWay);
    // Build has already run the start-up frames, but the payment comes later, so it starts from
    // zero and ends at 2 * 10 = 20.
    data->Level().money = 0;
    RunFor(1.0);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(data->Level().money, 2 * kEmeraldPrice);
    EXPECT_EQ(courier->OrdersCompleted(), 0) << "no order was placed";
    // 7.5 s after start-up, the same leave, pay and empty sequence as for a placed order has
    // finished.
    RunFor(6.5);
    EXPECT_EQ(table->Count(), 0);
}

TEST_F(DeliverCourierAITest, AnEmptyStationIsNoFilledOrderWhateverItsCapacity) {
    Build(0, 0);  // a level that leaves the capacity at 0: count 0 equals it
    EXPECT_FALSE(courier->OnWay);
    RunFor(8.0);
    EXPECT_EQ(payments, 0);
    courier->SetTask(3, ProductType::Emerald);
    EXPECT_TRUE(courier->currentTask);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_EQ(table->MaxCountStack(), 3);
}

}  // namespace
}  // namespace SandforgeTest
