// The first zone of the level file, loaded as the game loads it: its stations, buyers and
// helpers are wired by the file's references; carriers sent to a station's delivery point
// stand in its volume; and live, buyers walk from their homes to buy what the sell table
// holds while a hired seller fills the sell table from the factory's exit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Delivers/BuyerAI.h"
#include "Sandforge/Delivers/DeliverWorkerAI.h"
#include "Sandforge/Factories/FactoryGlass.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Pool/PoolInScene.h"
#include "Sandforge/RegisterGameTypes.h"
#include "Sandforge/Stack/Piles/GarbagePlace.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/GarbageTable.h"
#include "Sandforge/Stack/Stations/SandTable.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/Tasks/FollowTask.h"

namespace {

using Sandforge::DeliverType;
using Sandforge::ProductType;
using Sandforge::TableAction;

constexpr const char* kBuyers[] = {"Zone1/Buyers/Buyer1", "Zone1/Buyers/Buyer2", "Zone1/Buyers/Buyer3",
                                   "Zone1/Buyers/Buyer4"};

class ZoneOneStationsTest : public ::testing::Test {
protected:
    ZoneOneStationsTest() { engine.GetResources().SetRoot(std::string(SANDFORGE_SOURCE_DIR) + "/resources"); }

    /// Starts the level with the first zone's stations bought (and `more` besides).
    void Start(std::initializer_list<const char*> more = {}) {
        for (const char* station : {"EmeraldFactory", "SellTable", "CashDesk"}) engine.Settings().SetInt(station, 1);
        for (const char* station : more) engine.Settings().SetInt(station, 1);
        std::string error;
        auto scene = Platform::SceneLoader::LoadFile(engine.GetResources(),
                                                     std::string(SANDFORGE_SOURCE_DIR) + "/levels/site.json", &error);
        ASSERT_NE(scene, nullptr) << error;
        engine.ReplaceActiveScene(std::move(scene));
        RunFor(1.5);  // the zone opens and the navigation mesh is baked
    }
    void RunFor(double seconds) {
        for (long i = 0; i < std::lround(seconds * 60.0); ++i) engine.Step(1.0 / 60.0);
    }
    Platform::GameObject& Object(const char* path) {
        Platform::GameObject* object = engine.ActiveScene().Find(path);
        if (object == nullptr) throw std::runtime_error(std::string("no ") + path);
        return *object;
    }
    template <class T>
    T& Get(const char* path) {
        T* component = Object(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error(std::string("no component on ") + path);
        return *component;
    }
    /// Puts `count` pooled emeralds on a station's pile, as a carrier would.
    void Stock(Sandforge::Table& table, int count) {
        auto& pool = Get<Sandforge::PoolInScene>("Pool");
        auto& pile = *table.gameObject().GetComponentInChildren<Sandforge::Stackable>();
        for (int i = 0; i < count; ++i) {
            Sandforge::PoolObjectBase* emerald = pool.GetObject(ProductType::Emerald);
            ASSERT_NE(emerald, nullptr);
            emerald->transform().SetPosition(table.transform().Position());
            ASSERT_TRUE(pile.PutObject(emerald->gameObject().GetComponent<Sandforge::StackObject>()));
        }
    }

    Platform::Engine engine{Sandforge::GameTypes()};
};

TEST_F(ZoneOneStationsTest, StationsBuyersAndHelpersAreWiredInTheLevel) {
    Start();
    for (const char* name :
         {"Zone1/EmeraldFactory", "Zone1/EmeraldFactory/Exit", "Zone1/SellTable", "Zone1/CashDesk", "Zone1/Bin"}) {
        SCOPED_TRACE(name);
        auto& table = Get<Sandforge::Table>(name);
        auto& volume = Get<Platform::BoxCollider>(name);
        EXPECT_TRUE(volume.IsTrigger());
        // A carrier sent to the delivery point stands in the station's volume.
        const glm::vec3 point = table.PointForDeliver();
        const glm::vec3 centre = table.transform().Position() + volume.Center();
        EXPECT_NE(point, table.transform().Position());
        EXPECT_LT(std::abs(point.x - centre.x), volume.Size().x / 2.0f);
        EXPECT_LT(std::abs(point.z - centre.z), volume.Size().z / 2.0f);
    }

    auto& factory = Get<Sandforge::FactoryTable>("Zone1/EmeraldFactory");
    ASSERT_NE(factory.Factory(), nullptr);
    EXPECT_EQ(factory.Factory()->productType, ProductType::Emerald);
    EXPECT_EQ(factory.ExitTable(), &Get<Sandforge::Table>("Zone1/EmeraldFactory/Exit"));
    EXPECT_EQ(factory.MaxCountStack(), 6);
    EXPECT_EQ(factory.ExitTable()->MaxCountStack(), 6);
    EXPECT_EQ(factory.TableSwap(), Sandforge::FromSwap::backpack);

    auto& sell = Get<Sandforge::SwapTable>("Zone1/SellTable");
    EXPECT_EQ(sell.GetTableType(), Sandforge::TableType::Sell);
    EXPECT_EQ(sell.MaxCountStack(), 8);
    EXPECT_EQ(Get<Sandforge::FollowTask>("Zone1/SellTable").GetDeliverType(), DeliverType::Seller);
    EXPECT_EQ(Get<Sandforge::FollowTask>("Zone1/CashDesk").GetDeliverType(), DeliverType::Buyer);
    EXPECT_EQ(Get<Sandforge::BuyTable>("Zone1/CashDesk").ActionForAI(), TableAction::put);
    EXPECT_NE(Object("Zone1/Bin/Pile").GetComponent<Sandforge::GarbagePlace>(), nullptr);

    for (const char* name : kBuyers) {
        SCOPED_TRACE(name);
        auto& buyer = Get<Sandforge::BuyerAI>(name);
        EXPECT_FALSE(buyer.OnWay);
        EXPECT_FALSE(Object((std::string(name) + "/Model").c_str()).ActiveSelf());
        EXPECT_EQ(buyer.HandStack()->MaxCountStack, 1);
    }
    // Hired with the staff room, which is not bought yet.
    EXPECT_FALSE(Object("Zone2/StaffRoom/Worker").ActiveInHierarchy());
    EXPECT_FALSE(Object("Zone2/StaffRoom/Seller").ActiveInHierarchy());
    EXPECT_EQ(Get<Sandforge::DeliverWorkerAI>("Zone2/StaffRoom/Worker").GetDeliverType(), DeliverType::Worker);
    EXPECT_EQ(Get<Sandforge::DeliverWorkerAI>("Zone2/StaffRoom/Seller").GetDeliverType(), DeliverType::Seller);
}

TEST_F(ZoneOneStationsTest, BuyersWalkFromHomeToBuyWhatTheSellTableHoldsAndPayAtTheDesk) {
    Start();
    auto& sell = Get<Sandforge::SwapTable>("Zone1/SellTable");
    auto& desk = Get<Sandforge::BuyTable>("Zone1/CashDesk");
    Stock(sell, 3);
    RunFor(60.0);
    EXPECT_LE(sell.Count(), 1);
    EXPECT_GE(desk.Payments(), 2);
    EXPECT_EQ(desk.Count(), desk.Payments());  // nobody collected: every payment lies on the pile
    int taken = 0;
    for (const char* name : kBuyers) taken += Get<Sandforge::BuyerAI>(name).ItemsTaken();
    EXPECT_EQ(taken, desk.Payments());
}

// The staff room stands in the second zone, which opens once the first zone is bought.
constexpr std::initializer_list<const char*> kStaffHired = {"RingFactory", "RingSellTable", "StaffRoom"};

TEST_F(ZoneOneStationsTest, AHiredSellerFillsTheSellTableFromTheFactoryExit) {
    Start(kStaffHired);
    Object("Zone2/StaffRoom/Worker").SetActive(false);  // only the seller carries here
    auto& exit = *Get<Sandforge::FactoryTable>("Zone1/EmeraldFactory").ExitTable();
    Stock(exit, 4);
    RunFor(40.0);
    EXPECT_LT(exit.Count(), 4);
    // What left the exit reached the sell table or, through it, the buyers.
    // A buyer may still be on its way to the desk with what it took.
    int taken = 0;
    for (const char* name : kBuyers) taken += Get<Sandforge::BuyerAI>(name).ItemsTaken();
    EXPECT_GE(taken, Get<Sandforge::BuyTable>("Zone1/CashDesk").Payments());
    EXPECT_EQ(Get<Sandforge::SwapTable>("Zone1/SellTable").Count() + taken +
                  Get<Sandforge::DeliverWorkerAI>("Zone2/StaffRoom/Seller").HandStack()->CurrentCountStack,
              4 - exit.Count());
}

TEST_F(ZoneOneStationsTest, AHiredWorkerMinesAtAMinedRockAndBringsTheSandToTheFactory) {
    Start(kStaffHired);
    Object("Zone2/StaffRoom/Seller").SetActive(false);
    // A rock that has been mined counts as a source for the dispatcher.
    auto& rock = Get<Sandforge::SandTable>("Zone1/Quarry/Rock1");
    Sandforge::Deliver* player = Sandforge::DataController(engine).GetData()->Player();
    ASSERT_NE(player, nullptr);
    rock.GetFromStack(ProductType::Sand, player->BackpackStack(), true);
    ASSERT_LT(rock.Count(), 0);
    auto& worker = Get<Sandforge::DeliverWorkerAI>("Zone2/StaffRoom/Worker");
    auto& factory = Get<Sandforge::FactoryTable>("Zone1/EmeraldFactory");
    int mined = 0;
    for (int second = 0; second < 90 && factory.Count() + factory.ItemsMade() == 0; ++second) {
        RunFor(1.0);
        mined = std::max(mined, worker.BackpackStack()->CurrentCountStack.Value());
    }
    EXPECT_GE(mined, 1);  // its own pickaxe filled its backpack at the rock
    EXPECT_GE(factory.Count() + factory.ItemsMade(), 1);
}

}  // namespace
