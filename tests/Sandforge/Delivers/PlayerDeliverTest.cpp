// The player's trading rule: which of the touched stations one swap serves, when it asks a
// station at all, and two typed takes from one stack in one swap leaving the rest at rest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Sandforge/Delivers/PlayerDeliver.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::DeliverType;
using Sandforge::FromSwap;
using Sandforge::ProductType;
using Sandforge::TableAction;

/// A station that notes every put and get the player asks of it, then does it.
class RecordingTable final : public Sandforge::SwapTable {
public:
    using SwapTable::GetFromStack;
    using SwapTable::PutToStack;
    // Null until At() points it at the fixture's log. Both overrides dereference it unchecked, so
    // a table built any other way needs it set before its first trade. The fixture owns the
    // vector.
    std::vector<std::string>* calls = nullptr;

    void PutToStack(ProductType type, Sandforge::Stackable* fromStack) override {
        // Logged before the base call, so a request counts even when the station then moves
        // nothing; the log's order is the order in which the player asked.
        calls->push_back(gameObject().Name() + " put");
        SwapTable::PutToStack(type, fromStack);
    }
    void GetFromStack(ProductType type, Sandforge::Stackable* toStack, bool isFromHit) override {
        calls->push_back(gameObject().Name() + " get");
        SwapTable::GetFromStack(type, toStack, isFromHit);
    }
};

class PlayerDeliverTest : public StackFixture {
protected:
    PlayerDeliverTest()
        : StackFixture([](Platform::TypeRegistry& registry) {
              registry.RegisterComponent<RecordingTable, Sandforge::SwapTable>("RecordingTable");
          }) {}

    // Stations stand 20 units from where the tests put the player, out of reach of its triggers,
    // so TablesTo holds just what a test writes into it and Swap() runs only when the test calls
    // it.
    RecordingTable& At(const std::string& name, TableAction action, FromSwap swap,
                       ProductType type = ProductType::Ring) {
        RecordingTable& table = Station<RecordingTable>(name, action, type, 5, glm::vec3(0.0f, 0.0f, -20.0f));
        SetField(table, "_tableSwap", swap);
        table.calls = &calls;
        return table;
    }
    Sandforge::PlayerDeliver& Player(int hands, int backpack) {
        auto& player = Carrier<Sandforge::PlayerDeliver>("Player", DeliverType::Player, glm::vec3(20.0f, 0.0f, 0.0f));
        Frames(2);
        // Capacities come before the filling, so the counts asked for must not exceed 5.
        player.HandStack()->MaxCountStack = 5;
        player.BackpackStack()->MaxCountStack = 5;
        Fill(*player.HandStack(), hands, ProductType::Ring);
        Fill(*player.BackpackStack(), backpack, ProductType::Ring);
        return player;
    }

    std::vector<std::string> calls;
};

// The walk follows TablesTo in order: hand stations are served until a backpack station is met,
// which is served and ends the walk. With backpack then hands, S0 is asked and S1 is never
// reached, though the hands still hold rings.
TEST_F(PlayerDeliverTest, OneSwapServesLeadingHandStationsAndAtMostTheFirstBackpackStation) {
    struct Case {
        const char* name;
        std::vector<FromSwap> stations;  // in order of entry
        std::vector<std::string> served;
    };
    const Case cases[] = {
        {"hands then backpack", {FromSwap::hands, FromSwap::backpack}, {"S0 put", "S1 put"}},
        {"backpack first", {FromSwap::backpack, FromSwap::hands}, {"S0 put"}},
        {"two backpacks", {FromSwap::backpack, FromSwap::backpack}, {"S0 put"}},
        {"all hands", {FromSwap::hands, FromSwap::hands, FromSwap::hands}, {"S0 put", "S1 put", "S2 put"}},
    };
    // One player serves all four cases, and each put takes one ring. The cases use 1 + 0 + 0 + 3 =
    // 4 rings from the hands and 1 + 1 + 1 + 0 = 3 from the backpack, so five of each keep either
    // stack from running empty and hiding a request.
    Sandforge::PlayerDeliver& player = Player(5, 5);
    for (const Case& c : cases) {
        calls.clear();
        // Stations of earlier cases stay in the scene under the same names; dropping them from the
        // list keeps them out of this walk.
        player.TablesTo.clear();
        for (std::size_t i = 0; i < c.stations.size(); ++i) {
            const std::string name = std::string("S").append(std::to_string(i));
            RecordingTable& table = At(name, TableAction::put, c.stations[i]);
            player.TablesTo.push_back(&table);
        }
        Frames(1);
        player.Swap();
        EXPECT_EQ(calls, c.served) << c.name;
        Frames(10);
    }
}

// What ends the walk is the station's backpack kind, not a completed trade: Idle is asked for
// nothing, yet Next goes unserved with three rings in hand.
TEST_F(PlayerDeliverTest, ANothingBackpackStationStillEndsTheWalk) {
    Sandforge::PlayerDeliver& player = Player(3, 3);
    player.TablesTo = {&At("Idle", TableAction::nothing, FromSwap::backpack),
                       &At("Next", TableAction::put, FromSwap::hands)};
    Frames(1);
    player.Swap();
    EXPECT_TRUE(calls.empty());
}

TEST_F(PlayerDeliverTest, ItPutsOnlyFromAStackWithItemsAndGetsOnlyIntoOneWithRoom) {
    struct Case {
        const char* name;
        TableAction action;
        int inHands;
        bool asked;
    };
    // Each action is tried on both sides of its limit: 0 and 1 items for a put, 5 and 4 of a
    // capacity of 5 for a get.
    const Case cases[] = {
        {"put, empty hands", TableAction::put, 0, false},
        {"put, one in hand", TableAction::put, 1, true},
        {"get, full hands", TableAction::get, 5, false},
        {"get, room for one", TableAction::get, 4, true},
    };
    for (const Case& c : cases) {
        calls.clear();
        auto& player = Carrier<Sandforge::PlayerDeliver>(std::string("Player ") + c.name, DeliverType::Player,
                                                         glm::vec3(20.0f, 0.0f, 0.0f));
        RecordingTable& table = At("Station", c.action, FromSwap::hands);
        Frames(2);
        player.HandStack()->MaxCountStack = 5;
        Fill(*player.HandStack(), c.inHands, ProductType::Ring);
        // Two rings in the station give a get something to take, so a missing request can only
        // come from the full hands.
        Fill(*table.gameObject().GetComponentInChildren<Sandforge::Stackable>(), 2, ProductType::Ring);
        player.TablesTo = {&table};
        player.Swap();
        EXPECT_EQ(calls.size(), c.asked ? 1u : 0u) << c.name;
        RunFor(0.3);
        // An accepted put goes from 1 to 0 and an accepted get from 4 to 5; refused cases stay at
        // 0 and 5.
        EXPECT_EQ(player.HandStack()->CurrentCountStack.Value(),
                  c.inHands + (c.asked ? (c.action == TableAction::put ? -1 : 1) : 0))
            << c.name;
    }
}

// Standing at two hand stations that each take one product out of the middle of the hands:
// what stays in the hands settles on the hands' pile, not on the other station's.
TEST_F(PlayerDeliverTest, TwoTypedTakesFromOneStackInOneSwapLeaveEveryRemainingItemOnItsPlace) {
    auto& player = Carrier<Sandforge::PlayerDeliver>("Player", DeliverType::Player, glm::vec3(0.0f));
    RecordingTable& rings = At("Rings", TableAction::put, FromSwap::hands, ProductType::Ring);
    RecordingTable& emeralds = At("Emeralds", TableAction::put, FromSwap::hands, ProductType::Emerald);
    emeralds.transform().SetPosition(glm::vec3(6.0f, 0.0f, -20.0f));
    Frames(2);
    Sandforge::Stackable& hands = *player.HandStack();
    hands.MaxCountStack = 5;
    Fill(hands, 1, ProductType::Ring);
    Fill(hands, 1, ProductType::Emerald);
    // The tiaras start at indices 2 and 3. Once the ring and the emerald are gone they must drop
    // to 0 and 1, the second take coming in the same swap as the first.
    Fill(hands, 2, ProductType::Tiara);
    player.TablesTo = {&rings, &emeralds};
    player.Swap();
    // Positions are compared to within 1e-4, so the items' moves have to be over by then.
    RunFor(1.0);

    // Fatal on a mismatch, because the checks below index products 0 and 1.
    ASSERT_EQ(hands.GetCount(), 2);
    const glm::vec3 base = hands.StackPoint()->Position();
    EXPECT_LT(glm::length(hands.GetProduct(0)->transform().Position() - base), 1e-4f);
    EXPECT_LT(glm::length(hands.GetProduct(1)->transform().Position() - (base + glm::vec3(0.0f, kItemHeight, 0.0f))),
              1e-4f);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(hands.GetProduct(i)->isBusy);
    EXPECT_EQ(rings.Count(), 1);
    EXPECT_EQ(emeralds.Count(), 1);
}

}  // namespace
}  // namespace SandforgeTest
