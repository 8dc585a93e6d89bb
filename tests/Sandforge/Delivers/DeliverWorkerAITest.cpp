// Workers and sellers: a worker sent for sand waits five seconds at the sand station and
// trades nothing there (its sand comes from pickaxe hits), then brings it to the factory;
// a seller carries products from the factory's exit to the sell table and never takes the
// sand path. Tests carry the carriers to each station's volume.

#include <gtest/gtest.h>

#include "Platform/Scene/Resources.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageTask.h"
#include "Sandforge/Delivers/DeliverWorkerAI.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Factories/SimpleFactoryGlass.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"
#include "Sandforge/Tasks/FollowTask.h"

namespace SandforgeTest {
namespace {

using Sandforge::DeliverType;
using Sandforge::DeliverWorkerAI;
using Sandforge::ProductType;
using Sandforge::SwapTable;
using Sandforge::TableAction;

const glm::vec3 kRock(-10.0f, 0.0f, 0.0f);
const glm::vec3 kFactory(0.0f, 0.0f, 0.0f);
const glm::vec3 kExit(0.0f, 0.0f, 5.0f);
const glm::vec3 kSell(10.0f, 0.0f, 5.0f);
const glm::vec3 kAway(0.0f, 0.0f, -20.0f);

class DeliverWorkerAITest : public StackFixture {
protected:
    DeliverWorkerAITest() {
        data->Level().InitAllDelivers();  // level 0 records: one item, 3 units per second
        ItemPool({{ProductType::Emerald, 10}, {ProductType::Sand, 0}}, 8);
        resources.Write(
            "Factories/Emerald.json",
            R"({"type": "SimpleFactoryGlass", "productType": "Emerald", "_data": {"asset": "Data/Database"}})");
        // Registration order decides partners: the rock first, as a level lists its stations.
        rock = &Station<SwapTable>("Rock", TableAction::get, ProductType::Sand, 5, kRock);
        exit = &Station<SwapTable>("Exit", TableAction::get, ProductType::Emerald, 0, kExit);
        SetField(*exit, "_maxCount", 0);
        factory = &Station<Sandforge::FactoryTable>("Factory", TableAction::put, ProductType::Sand, 0, kFactory);
        SetField(*factory, "_factory",
                 static_cast<Sandforge::FactoryGlass*>(
                     engine.GetResources().Load<Sandforge::SimpleFactoryGlass>("Factories/Emerald")));
        SetField(*factory, "_exitTable", Platform::Ref<Sandforge::Table>(exit));
        SetField(*factory, "_tableSwap", Sandforge::FromSwap::backpack);
        sell = &Station<SwapTable>("Sell", TableAction::put, ProductType::Emerald, 8, kSell);
        SetField(*sell, "_tableType", Sandforge::TableType::Sell);
        Frames(2);
    }

    DeliverWorkerAI& Hire(DeliverType kind) {
        DeliverWorkerAI& carrier = Carrier<DeliverWorkerAI>(kind == DeliverType::Worker ? "Worker" : "Seller", kind,
                                                            kAway);
        Frames(1);
        return carrier;
    }
    /// A request from the watcher on `table`'s object, as its check would send it.
    void Request(Sandforge::Table& table, DeliverType kind) {
        auto* watcher = table.gameObject().GetComponent<Sandforge::FollowTask>();
        if (watcher == nullptr) {
            watcher = table.gameObject().AddComponent<Sandforge::FollowTask>();
            SetField(*watcher, "_table", Platform::Ref<Sandforge::Table>(&table));
            SetField(*watcher, "_deliveryType", kind);
            SetField(*watcher, "_delay", 1000.0);
            Frames(1);
        }
        engine.Bus().Publish(Sandforge::MessageTask::Create(watcher, table.ActionForAI()));
    }
    /// A seller given a two-second task at the rock, which holds two sand, standing there.
    DeliverWorkerAI& SellerAtTheRock() {
        Fill(PileOf(*rock), 2, ProductType::Sand);
        DeliverWorkerAI& seller = Hire(DeliverType::Seller);
        seller.Tasks.push_back(Sandforge::Task{kRock, 2.0f, Platform::Ref<Sandforge::Table>(rock), TableAction::get});
        seller.StatWorking();
        seller.transform().SetPosition(kRock);
        return seller;
    }
    static Sandforge::Stackable& PileOf(Sandforge::Table& table) {
        return *table.gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>();
    }

    SwapTable* rock = nullptr;
    SwapTable* exit = nullptr;
    Sandforge::FactoryTable* factory = nullptr;
    SwapTable* sell = nullptr;
};

TEST_F(DeliverWorkerAITest, AWorkerWaitsFiveSecondsAtTheRockTradingNothingThenBringsTheSandToTheFactory) {
    Fill(PileOf(*rock), 2, ProductType::Sand);  // a mined rock: not empty for the dispatcher
    DeliverWorkerAI& worker = Hire(DeliverType::Worker);
    Request(*factory, DeliverType::Worker);
    ASSERT_TRUE(worker.OnWay);
    ASSERT_EQ(worker.CurrentTask().table.Get(), rock);
    EXPECT_TRUE(rock->isDeliverOnWay);
    EXPECT_TRUE(factory->isDeliverOnWay);

    worker.transform().SetPosition(kRock);
    RunFor(0.6);  // the first swap starts the wait
    EXPECT_FLOAT_EQ(worker.CurrentTask().duration, DeliverWorkerAI::kSandWait);
    // Sand comes by pickaxe hits, never from the station's pile.
    ASSERT_TRUE(worker.BackpackStack()->PutObject(&Item(ProductType::Sand, 0, kRock)));
    RunFor(4.8);
    EXPECT_EQ(worker.CurrentTask().table.Get(), rock);
    EXPECT_EQ(rock->Count(), 2);
    RunFor(0.2);
    EXPECT_EQ(worker.CurrentTask().table.Get(), factory);
    EXPECT_FALSE(rock->isDeliverOnWay);

    worker.transform().SetPosition(kFactory);
    RunFor(2.6);
    EXPECT_EQ(worker.BackpackStack()->CurrentCountStack, 0);
    EXPECT_EQ(factory->Count(), 1);
    EXPECT_FALSE(worker.OnWay);
    EXPECT_FALSE(factory->isDeliverOnWay);
}

TEST_F(DeliverWorkerAITest, ASellerCarriesProductsFromTheExitToTheSellTable) {
    Fill(PileOf(*exit), 3, ProductType::Emerald);
    DeliverWorkerAI& seller = Hire(DeliverType::Seller);
    Request(*exit, DeliverType::Seller);
    ASSERT_TRUE(seller.OnWay);
    EXPECT_EQ(seller.CurrentTask().table.Get(), exit);
    ASSERT_EQ(seller.Tasks.size(), 1u);
    EXPECT_EQ(seller.Tasks.front().table.Get(), sell);

    seller.transform().SetPosition(kExit);
    RunFor(2.6);
    EXPECT_EQ(seller.HandStack()->CurrentCountStack, 1);  // its capacity at level 0
    EXPECT_EQ(exit->Count(), 2);
    seller.transform().SetPosition(kSell);
    RunFor(2.6);
    EXPECT_EQ(sell->Count(), 1);
    EXPECT_EQ(seller.HandStack()->CurrentCountStack, 0);
    EXPECT_FALSE(seller.OnWay);
    EXPECT_FALSE(exit->isDeliverOnWay);
    EXPECT_FALSE(sell->isDeliverOnWay);
}

TEST_F(DeliverWorkerAITest, ASellerSentForSandTradesAsUsualAndNeverWaitsTheSandWait) {
    DeliverWorkerAI& seller = SellerAtTheRock();
    RunFor(0.6);
    EXPECT_FLOAT_EQ(seller.CurrentTask().duration, 2.0f);
    RunFor(2.1);
    EXPECT_FALSE(seller.OnWay);  // left after the task's two seconds
    EXPECT_EQ(seller.HandStack()->CurrentCountStack, 1);
    EXPECT_EQ(rock->Count(), 1);
}

TEST_F(DeliverWorkerAITest, ATwoSecondStayIsOneHundredAndTwentyFramesFromTheFirstSwap) {
    DeliverWorkerAI& seller = SellerAtTheRock();
    long firstSwap = -1;
    for (int i = 0; i < 400 && seller.OnWay; ++i) {
        Frames(1);
        if (firstSwap < 0 && seller.HandStack()->CurrentCountStack > 0) firstSwap = engine.GetTime().FrameCount();
    }
    ASSERT_GE(firstSwap, 0);
    ASSERT_FALSE(seller.OnWay);
    EXPECT_EQ(engine.GetTime().FrameCount() - firstSwap, 120);
}

TEST_F(DeliverWorkerAITest, StartingWithAnEmptyQueueLeavesTheWorkerFree) {
    DeliverWorkerAI& worker = Hire(DeliverType::Worker);
    worker.StatWorking();
    EXPECT_FALSE(worker.OnWay);
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 spot = worker.RandomPosition() - worker.transform().Position();
        ASSERT_EQ(spot.x, spot.y);
        ASSERT_EQ(spot.y, spot.z);
        ASSERT_GE(spot.x, -3.0f);
        ASSERT_LE(spot.x, 2.0f);
    }
}

}  // namespace
}  // namespace SandforgeTest
