// The dispatcher: which carrier a request goes to, which station partners the requesting
// one, the flags and the order of the queued tasks, and the idle-seller sweep.

#include <gtest/gtest.h>

#include "Sandforge/Core/Data/TaskManager.h"
#include "Sandforge/Core/NotifyController/MessageTask.h"
#include "Sandforge/Stack/Piles/GarbagePlace.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/GarbageTable.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"
#include "Sandforge/Tasks/FollowTask.h"

namespace SandforgeTest {
namespace {

using Sandforge::DeliverType;
using Sandforge::ProductType;
using Sandforge::SwapTable;
using Sandforge::TableAction;
using Sandforge::TableType;

/// A carrier that goes busy when it starts working, as the real ones do.
class BusyCarrier : public CountingCarrier {
public:
    // The base class still counts the start in workStarts. Setting OnWay then makes the carrier
    // look busy to the dispatcher until a test clears it by hand.
    void StatWorking() override {
        CountingCarrier::StatWorking();
        OnWay = true;
    }
};

// Builds stations and carriers in code and talks to the dispatcher in its two ways: AddDeliver to
// make a carrier known, and a MessageTask on the bus to ask for one. The order of creation and
// registration matters throughout, because the tests expect the first match to win.
class TaskManagerTest : public StackFixture {
protected:
    TaskManagerTest()
        : StackFixture([](Platform::TypeRegistry& registry) {
              // Makes the type known to the registry while the fixture is being built, before any
              // test creates such a carrier.
              registry.RegisterComponent<BusyCarrier, CountingCarrier>("BusyCarrier");
          }) {}

    SwapTable& Table(const std::string& name, TableAction action, ProductType type, int max = 5) {
        // Stations stand 10 apart at z = 50 and carriers 10 apart at z = -50, so nobody starts out
        // at a station.
        const float x = static_cast<float>(tables_++) * 10.0f;
        SwapTable& table = Station<SwapTable>(name, action, type, max, glm::vec3(x, 0.0f, 50.0f));
        SetField(table, "_maxCount", max);
        return table;
    }
    /// The watcher on a station's object, asking for `kind`.
    Sandforge::FollowTask& Watcher(Sandforge::Table& table, DeliverType kind) {
        // The watcher sits on the station's own object and also gets an explicit reference to the
        // station.
        auto& watcher = *table.gameObject().AddComponent<Sandforge::FollowTask>();
        SetField(watcher, "_table", Platform::Ref<Sandforge::Table>(&table));
        SetField(watcher, "_deliveryType", kind);
        return watcher;
    }
    BusyCarrier& Worker(const std::string& name, DeliverType kind = DeliverType::Worker) {
        const float x = static_cast<float>(carriers_++) * 10.0f;
        auto& carrier = Carrier<BusyCarrier>(name, kind, glm::vec3(x, 0.0f, -50.0f));
        return carrier;
    }
    // Kept apart from creating the carrier, so a test can choose the order or send a request
    // before anyone is registered.
    void Register(Sandforge::Deliver& carrier) { data->Task().AddDeliver(&carrier); }
    void Request(Sandforge::FollowTask& watcher, TableAction action) {
        // The dispatcher answers while Publish runs, so the tests check tasks and flags on the
        // next line without a frame in between.
        engine.Bus().Publish(Sandforge::MessageTask::Create(&watcher, action));
    }
    void Stock(SwapTable& table, int count, ProductType type) {
        // The items go into the pile below the station's object, which is what decides whether the
        // station counts as empty or full.
        Fill(*table.gameObject().GetComponentInChildren<Sandforge::VerticalStackPlace>(), count, type);
    }

private:
    int tables_ = 0;
    int carriers_ = 0;
};

TEST_F(TaskManagerTest, RequestsGoToTheFirstIdleCarrierOfTheKindInRegistrationOrder) {
    // Sell1 is created before Sell2 and is therefore the partner expected first.
    auto& exit = Table("Exit", TableAction::get, ProductType::Ring);
    auto& sell1 = Table("Sell1", TableAction::put, ProductType::Ring);
    auto& sell2 = Table("Sell2", TableAction::put, ProductType::Ring);
    auto& seller = Worker("Seller", DeliverType::Seller);
    auto& a = Worker("A");
    auto& b = Worker("B");
    Frames(1);
    // The seller is registered first on purpose: a dispatcher that ignored the kind would pick it
    // ahead of A.
    for (auto* c : {&seller, &a, &b}) Register(*c);
    Stock(exit, 2, ProductType::Ring);
    auto& watcher = Watcher(exit, DeliverType::Worker);

    Request(watcher, TableAction::get);
    EXPECT_EQ(a.workStarts, 1);
    EXPECT_EQ(b.workStarts, 0);
    EXPECT_EQ(seller.workStarts, 0);
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(a.Tasks.size(), 2u);
    // A station with items to hand out: first there, then to the first free partner.
    EXPECT_EQ(a.Tasks[0].table.Get(), &exit);
    EXPECT_EQ(a.Tasks[1].table.Get(), &sell1);
    EXPECT_EQ(a.Tasks[0].action, TableAction::get);
    EXPECT_EQ(a.Tasks[1].action, TableAction::put);
    EXPECT_FLOAT_EQ(a.Tasks[0].duration, 2.0f);
    EXPECT_EQ(a.Tasks[1].point, sell1.PointForDeliver());
    // Both stations of the trip are marked as served, which keeps further requests from pairing
    // with them. Sell2 has no part in the trip and stays free.
    EXPECT_TRUE(exit.isDeliverOnWay);
    EXPECT_TRUE(sell1.isDeliverOnWay);
    EXPECT_FALSE(sell2.isDeliverOnWay);

    // While the requesting station is served it pairs with nothing.
    a.OnWay = false;
    // A is idle again, but the mark on Exit is still set, and that alone stops the request.
    Request(watcher, TableAction::get);
    EXPECT_EQ(a.workStarts, 1);

    // Once free again, A is still the first choice.
    exit.isDeliverOnWay = false;
    Request(watcher, TableAction::get);
    EXPECT_EQ(a.workStarts, 2);
    // Sell1 is still marked from the first trip, so the partner is now Sell2. Reading the last
    // task finds the newest one whatever is queued before it.
    EXPECT_EQ(a.Tasks.back().table.Get(), &sell2);
    EXPECT_EQ(b.workStarts, 0);
}

TEST_F(TaskManagerTest, EmptySourcesAndFullDestinationsAreNoPartners) {
    // The empty quarry and, below, the full depot are created ahead of their usable twins. They
    // would be chosen if the stock were ignored.
    auto& emptySource = Table("EmptyQuarry", TableAction::get, ProductType::Sand);
    auto& source = Table("Quarry", TableAction::get, ProductType::Sand);
    auto& factory = Table("Factory", TableAction::put, ProductType::Sand);
    auto& fullDepot = Table("FullDepot", TableAction::put, ProductType::Emerald, 2);
    auto& depot = Table("Depot", TableAction::put, ProductType::Emerald, 2);
    auto& exit = Table("Exit", TableAction::get, ProductType::Emerald);
    auto& worker = Worker("W");
    Frames(1);
    Register(worker);
    Stock(source, 1, ProductType::Sand);
    // Two items fill this depot, since its limit is 2.
    Stock(fullDepot, 2, ProductType::Emerald);
    Stock(exit, 1, ProductType::Emerald);

    // The factory wants sand: take from the first station with some, then bring it.
    Request(Watcher(factory, DeliverType::Worker), TableAction::put);
    ASSERT_EQ(worker.Tasks.size(), 2u);
    // The tasks run from source to destination even though the destination made the request.
    EXPECT_EQ(worker.Tasks[0].table.Get(), &source);
    EXPECT_EQ(worker.Tasks[1].table.Get(), &factory);
    EXPECT_FALSE(emptySource.isDeliverOnWay);

    worker.OnWay = false;
    // The first trip's tasks are removed, so the indexes below refer to the second request.
    worker.Tasks.clear();
    Request(Watcher(exit, DeliverType::Worker), TableAction::get);
    ASSERT_EQ(worker.Tasks.size(), 2u);
    EXPECT_EQ(worker.Tasks[1].table.Get(), &depot);
    // The full depot was passed over without being marked, so it stays available once it has room.
    EXPECT_FALSE(fullDepot.isDeliverOnWay);
}

TEST_F(TaskManagerTest, WorkersAndSellersAreNeverSentToACashDeskNorOnItsBehalf) {
    auto& exit = Table("Exit", TableAction::get, ProductType::Emerald);
    auto& fullSell = Table("FullSell", TableAction::put, ProductType::Emerald, 2);
    // A real BuyTable this time, with the action and product that would make it a match if its
    // kind did not rule it out.
    auto& desk = Station<Sandforge::BuyTable>("Desk", TableAction::put, ProductType::Emerald, 0, glm::vec3(-30, 0, 50));
    auto& seller = Worker("Seller", DeliverType::Seller);
    auto& worker = Worker("Worker");
    Frames(1);
    Register(seller);
    Register(worker);
    Stock(exit, 2, ProductType::Emerald);
    // Fills the sell table to its limit of 2, which takes away the seller's one proper
    // destination.
    Stock(fullSell, 2, ProductType::Emerald);

    // The only station that takes emeralds besides the full sell table is the desk.
    Request(Watcher(exit, DeliverType::Seller), TableAction::get);
    EXPECT_EQ(seller.workStarts, 0);
    EXPECT_TRUE(seller.Tasks.empty());
    EXPECT_FALSE(desk.isDeliverOnWay);
    // A request without a partner leaves no trace: no task is queued, and even the asking station
    // is not marked, so it can ask again.
    EXPECT_FALSE(exit.isDeliverOnWay);

    // A desk whose watcher asks for a worker gets none.
    Request(Watcher(desk, DeliverType::Worker), TableAction::put);
    // Here the desk is the one asking, and an idle worker is registered, so the refusal comes from
    // the desk's kind.
    EXPECT_EQ(worker.workStarts, 0);
    EXPECT_FALSE(desk.isDeliverOnWay);
}

TEST_F(TaskManagerTest, RequestsNobodyCanServeAreDropped) {
    auto& factory = Table("Factory", TableAction::put, ProductType::Sand);
    auto& other = Table("RubyExit", TableAction::get, ProductType::Ruby);
    auto& worker = Worker("W");
    auto& buyer = Worker("Buyer", DeliverType::Buyer);
    Frames(1);
    // The one stocked station holds rubies while the factory wants sand.
    Stock(other, 1, ProductType::Ruby);
    auto& watcher = Watcher(factory, DeliverType::Worker);

    // The worker registered afterwards gets no start from this request, so it was dropped and not
    // kept for later.
    Request(watcher, TableAction::put);  // no carrier registered yet
    Register(worker);
    Register(buyer);
    Request(watcher, TableAction::put);  // no station of the type
    EXPECT_EQ(worker.workStarts, 0);
    EXPECT_FALSE(factory.isDeliverOnWay);

    // A watcher on an object without a station.
    auto& loose = *Object("Loose").AddComponent<Sandforge::FollowTask>();
    // The watcher is given a kind but no station, so the dispatcher has to cope with a request
    // that leads to no table.
    SetField(loose, "_deliveryType", DeliverType::Worker);
    Request(loose, TableAction::put);
    EXPECT_EQ(worker.workStarts, 0);
}

TEST_F(TaskManagerTest, BuyersAreSentToASellTableHoldingTheWantedType) {
    // An ordinary SwapTable plays the cash desk here; what makes this a buyer's errand is the kind
    // its watcher asks for.
    auto& desk = Table("CashDesk", TableAction::put, ProductType::Ruby);
    auto& emptySell = Table("EmptySell", TableAction::get, ProductType::Ruby);
    auto& ringSell = Table("RingSell", TableAction::get, ProductType::Ring);
    auto& rubySell = Table("RubySell", TableAction::get, ProductType::Ruby);
    // Buyers look for tables of this type, so all three qualify and only their stock can tell them
    // apart.
    for (auto* t : {&emptySell, &ringSell, &rubySell}) SetField(*t, "_tableType", TableType::Sell);
    auto& buyer = Worker("Buyer", DeliverType::Buyer);
    auto& other = Worker("Buyer2", DeliverType::Buyer);
    Frames(1);
    Register(buyer);
    Register(other);
    // Stock of the wrong product must not help: a buyer wanting rubies is not sent to the ring
    // table.
    Stock(ringSell, 1, ProductType::Ring);
    auto& watcher = Watcher(desk, DeliverType::Buyer);

    Request(watcher, TableAction::put);
    EXPECT_EQ(buyer.workStarts, 0);  // nobody holds rubies: nothing assigned, nothing marked
    EXPECT_FALSE(desk.isDeliverOnWay);

    Stock(rubySell, 1, ProductType::Ruby);
    Request(watcher, TableAction::put);
    ASSERT_EQ(buyer.Tasks.size(), 2u);
    // The buyer fetches the product first and then goes to the desk that asked.
    EXPECT_EQ(buyer.Tasks[0].table.Get(), &rubySell);
    EXPECT_EQ(buyer.Tasks[1].table.Get(), &desk);
    EXPECT_TRUE(rubySell.isDeliverOnWay);
    EXPECT_TRUE(desk.isDeliverOnWay);

    // The sell table being served does not keep a second buyer away.
    desk.isDeliverOnWay = false;
    Request(watcher, TableAction::put);
    ASSERT_EQ(other.Tasks.size(), 2u);
    EXPECT_EQ(other.Tasks[0].table.Get(), &rubySell);
}

TEST_F(TaskManagerTest, IdleSellersHoldingItemsGoToTheFirstBinWithinTwoSeconds) {
    auto& seller = Worker("Seller", DeliverType::Seller);
    auto& emptyHanded = Worker("Seller2", DeliverType::Seller);
    auto& worker = Worker("Worker");
    // Puts a bin together by hand, with the pile made first because the table's _stackPlace refers
    // to it.
    auto makeBin = [&](const std::string& name, float x) -> Sandforge::GarbageTable& {
        Platform::GameObject& object = Object(name, glm::vec3(x, 0.0f, 80.0f));
        auto& pile = Pile<Sandforge::GarbagePlace>(name + "Pile", 0, glm::vec3(x, 0.0f, 80.0f), &object);
        auto& bin = *object.AddComponent<Sandforge::GarbageTable>();
        SetField(bin, "_stackPlace", Platform::Ref<Sandforge::Stackable>(&pile));
        SetField(bin, "_actionForAI", TableAction::put);
        return bin;
    };
    // A normal station that takes rings, created before the bins. The sweep must pass it over
    // although it would accept the seller's item.
    Table("Plain", TableAction::put, ProductType::Ring);
    auto& bin = makeBin("Bin", 0.0f);
    makeBin("Bin2", 20.0f);
    Frames(1);
    for (auto* c : {&seller, &emptyHanded, &worker}) Register(*c);
    for (auto* c : {&seller, &worker}) {
        // The hands are given room before the item is put in. The second seller stays empty-handed
        // and the worker holds a ring, so each of them fails one condition of the sweep.
        c->HandStack()->MaxCountStack = 2;
        Fill(*c->HandStack(), 1, ProductType::Ring);
    }

    // No request is published in this test; the dispatcher has to find the idle seller by itself
    // within this time.
    RunFor(2.0);
    EXPECT_EQ(seller.workStarts, 1);
    ASSERT_EQ(seller.Tasks.size(), 2u);
    EXPECT_EQ(seller.Tasks[0].table.Get(), &bin);
    // Both tasks name the same bin, unlike a delivery, which joins two stations.
    EXPECT_EQ(seller.Tasks[1].table.Get(), &bin);
    EXPECT_TRUE(bin.isDeliverOnWay);
    EXPECT_EQ(emptyHanded.workStarts, 0);
    EXPECT_EQ(worker.workStarts, 0);
}

TEST_F(TaskManagerTest, RequestsAndTheSweepReachTheCarriersOfTheNextLevel) {
    // Builds a complete small level and checks both ways to work, the request and the sweep. It
    // runs twice with the same names and steps, so any difference comes from what the dispatcher
    // kept.
    auto level = [&] {
        auto& exit = Table("Exit", TableAction::get, ProductType::Ring);
        Table("Sell", TableAction::put, ProductType::Ring);
        auto& worker = Worker("Worker");
        auto& seller = Worker("Seller", DeliverType::Seller);
        Platform::GameObject& binObject = Object("Bin", glm::vec3(0.0f, 0.0f, 80.0f));
        auto& binPile = Pile<Sandforge::GarbagePlace>("BinPile", 0, glm::vec3(0.0f, 0.0f, 80.0f), &binObject);
        auto& bin = *binObject.AddComponent<Sandforge::GarbageTable>();
        SetField(bin, "_stackPlace", Platform::Ref<Sandforge::Stackable>(&binPile));
        SetField(bin, "_actionForAI", TableAction::put);
        Frames(1);
        Register(worker);
        Register(seller);
        Stock(exit, 1, ProductType::Ring);
        seller.HandStack()->MaxCountStack = 2;
        // The ring makes the seller a case for the sweep, while the request below asks for a
        // worker and so leaves the seller idle.
        Fill(*seller.HandStack(), 1, ProductType::Ring);
        Request(Watcher(exit, DeliverType::Worker), TableAction::get);
        EXPECT_EQ(worker.workStarts, 1) << "the request reached the level's worker";
        RunFor(2.0);
        EXPECT_EQ(seller.workStarts, 1) << "the sweep sent the level's seller to the bin";
    };
    {
        SCOPED_TRACE("first level");
        level();
    }
    // The stations and carriers of the first level go with their scene, while the test goes on
    // with the same shared data. The second run would fail if the dispatcher still chose old
    // carriers, stopped hearing requests or no longer swept.
    engine.ReplaceActiveScene(engine.MakeScene("Next"));
    {
        SCOPED_TRACE("after the scene was replaced");
        level();
    }
}

}  // namespace
}  // namespace SandforgeTest
