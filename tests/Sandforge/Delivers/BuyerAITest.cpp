// Buyers: sent by the dispatcher, a buyer takes a product from the sell table, pays once
// at the desk, walks home and hides ten seconds after setting off; an empty sell table
// sends it on with empty hands. Tests carry the buyer to each station's volume.

#include <gtest/gtest.h>

#include "Sandforge/Core/NotifyController/MessageTask.h"
#include "Sandforge/Delivers/BuyerAI.h"
#include "Sandforge/Stack/Piles/VerticalCashStackPlace.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"
#include "Sandforge/Tasks/FollowTask.h"

namespace SandforgeTest {
namespace {

using Sandforge::BuyerAI;
using Sandforge::BuyTable;
using Sandforge::DeliverType;
using Sandforge::ProductType;
using Sandforge::TableAction;

const glm::vec3 kSell(0.0f, 0.0f, 0.0f);
const glm::vec3 kDesk(10.0f, 0.0f, 0.0f);
const glm::vec3 kHome(0.0f, 0.0f, -20.0f);

class BuyerAITest : public StackFixture {
protected:
    BuyerAITest()
        : sell(Station<Sandforge::SwapTable>("Sell", TableAction::put, ProductType::Emerald, 8, kSell)),
          desk(Station<BuyTable>("Desk", TableAction::put, ProductType::Emerald, 0, kDesk)),
          buyer(Carrier<BuyerAI>("Buyer", DeliverType::Buyer, kHome)),
          model(Object("Model", kHome, &buyer.gameObject())) {
        SetField(sell, "_tableType", Sandforge::TableType::Sell);
        SetField(buyer, "_model", Platform::Ref<Platform::GameObject>(&model));
        ItemPool({{ProductType::Money, 0}}, 2);
        watcher = desk.gameObject().AddComponent<Sandforge::FollowTask>();
        SetField(*watcher, "_table", Platform::Ref<Sandforge::Table>(&desk));
        SetField(*watcher, "_deliveryType", DeliverType::Buyer);
        SetField(*watcher, "_delay", 1000.0);
        Frames(2);
    }

    void Request() { engine.Bus().Publish(Sandforge::MessageTask::Create(watcher, TableAction::put)); }
    void MoveTo(glm::vec3 position) { buyer.transform().SetPosition(position); }
    int Hand() { return buyer.HandStack()->CurrentCountStack; }

    Sandforge::SwapTable& sell;
    BuyTable& desk;
    BuyerAI& buyer;
    Platform::GameObject& model;
    Sandforge::FollowTask* watcher = nullptr;
};

TEST_F(BuyerAITest, TakesAProductPaysOnceWalksHomeAndHidesTenSecondsAfterSettingOff) {
    Fill(*sell.gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>(), 2, ProductType::Emerald, 25);
    EXPECT_FALSE(model.ActiveSelf());
    Request();
    ASSERT_TRUE(buyer.OnWay);
    EXPECT_TRUE(model.ActiveSelf());
    EXPECT_TRUE(sell.isDeliverOnWay);
    EXPECT_TRUE(desk.isDeliverOnWay);
    EXPECT_EQ(buyer.Tasks.size(), 2u);  // the desk, then home
    buyer.StatWorking();                // ignored while tasks are queued
    EXPECT_EQ(buyer.Tasks.size(), 2u);

    MoveTo(kSell);
    RunFor(2.6);  // the swap chain's first swap after 0.5 s, then the task's 2 s
    EXPECT_EQ(Hand(), 1);
    EXPECT_EQ(sell.Count(), 1);
    EXPECT_FALSE(sell.isDeliverOnWay);
    EXPECT_EQ(buyer.ItemsTaken(), 1);

    MoveTo(kDesk);
    RunFor(2.4);
    EXPECT_EQ(desk.Payments(), 1);  // ten swap periods at the desk, one payment
    EXPECT_EQ(Hand(), 1);           // the product leaves with the buyer
    RunFor(0.2);
    EXPECT_FALSE(desk.isDeliverOnWay);
    EXPECT_TRUE(buyer.Tasks.empty());

    // Set off for home at about 5.1 s; hide ten seconds later, wherever the buyer stands.
    const double setOff = Now();
    MoveTo(kHome + glm::vec3(0, 0, 5));
    RunFor(9.5 - (Now() - setOff));
    EXPECT_TRUE(model.ActiveSelf());
    EXPECT_TRUE(buyer.OnWay);
    RunFor(1.0);
    EXPECT_FALSE(model.ActiveSelf());
    EXPECT_FALSE(buyer.OnWay);
    EXPECT_EQ(Hand(), 0);
    EXPECT_EQ(desk.Payments(), 1);
    EXPECT_EQ(desk.Count(), 1);
}

TEST_F(BuyerAITest, AnEmptySellTableSendsTheBuyerOnWithEmptyHandsAndNothingIsPaid) {
    auto& sellPile = *sell.gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>();
    Fill(sellPile, 1, ProductType::Emerald, 25);
    Request();
    ASSERT_TRUE(buyer.OnWay);
    auto& other = Pile<Sandforge::VerticalStackPlace>("Other", 5, glm::vec3(0, 0, 30));
    sell.GetFromStack(ProductType::Emerald, &other, false);  // someone else was quicker

    MoveTo(kSell);
    RunFor(2.6);
    MoveTo(kDesk);
    RunFor(2.6);
    EXPECT_EQ(Hand(), 0);
    EXPECT_EQ(desk.Count(), 0);
    EXPECT_EQ(desk.Payments(), 0);
    RunFor(10.0);
    EXPECT_FALSE(model.ActiveSelf());
    EXPECT_FALSE(buyer.OnWay);
}

TEST_F(BuyerAITest, WithoutQueuedTasksTheBuyerShowsItselfAndHidesAgainAfterTenSeconds) {
    buyer.StatWorking();
    EXPECT_TRUE(model.ActiveSelf());
    EXPECT_TRUE(buyer.OnWay);
    RunFor(9.9);
    EXPECT_TRUE(model.ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(model.ActiveSelf());
    EXPECT_FALSE(buyer.OnWay);
}

}  // namespace
}  // namespace SandforgeTest
