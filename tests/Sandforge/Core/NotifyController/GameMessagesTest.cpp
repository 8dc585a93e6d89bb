// The game messages on the bus: routed by class, delivered inside the publish call to
// the receivers of the moment, never queued for later ones.

#include <gtest/gtest.h>

#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Core/NotifyController/MessageTask.h"
#include "Sandforge/LevelFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::MessageService;
using Sandforge::MessageTask;
using Sandforge::StateGame;

// Publishes messages straight on the engine's bus and reads the effect from counters or from
// whether a level object is active. In the level below, the one GameManager entry ties the table
// at Zone/Station to the object Next, which starts inactive. The tests set the integer setting
// Station, named like the station object, to 1 and watch Next to see whether a message made the
// manager check the zone.
constexpr const char* kLevel = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager",
    "_levels": [{"tables": ["Zone/Station#Table"], "forOpen": ["Next"]}]}]},
  {"name": "Zone", "children": [{"name": "Station", "components": [{"type": "SwapTable"}]}]},
  {"name": "Next", "active": false}
]})";

class GameMessagesTest : public LevelFixture {};

TEST_F(GameMessagesTest, EachChannelCarriesOnlyItsOwnClass) {
    int services = 0;
    int tasks = 0;
    // Declared after the counters that the callbacks capture by reference, so it is destroyed
    // before them.
    Platform::SubscriptionBag bag;
    bag.Add(engine.Bus().Subscribe<MessageService>([&](const MessageService&) { ++services; }));
    bag.Add(engine.Bus().Subscribe<MessageTask>([&](const MessageTask&) { ++tasks; }));
    engine.Bus().Publish(MessageTask({}, Sandforge::TableAction::get));
    EXPECT_EQ(services, 0);
    EXPECT_EQ(tasks, 1);
    engine.Bus().Publish(MessageService(nullptr, StateGame::GET_MONEY));
    EXPECT_EQ(services, 1);
    EXPECT_EQ(tasks, 1);
}

TEST_F(GameMessagesTest, AMessageKeepsItsSenderAndId) {
    Load(kLevel);
    Platform::Component& sender = Get<Sandforge::Table>("Zone/Station");
    const MessageService message = MessageService::Create(&sender, StateGame::ROCK_IS_EMPTY);
    EXPECT_EQ(message.Sender(), &sender);
    EXPECT_EQ(message.ID(), StateGame::ROCK_IS_EMPTY);
    EXPECT_EQ(message.Data(), nullptr);
}

TEST_F(GameMessagesTest, APurchaseIsHandledInsideThePublishCall) {
    Load(kLevel);
    // Set after the load, so that only the publish below is left to open Next.
    engine.Settings().SetInt("Station", 1);
    engine.Bus().Publish(MessageService(nullptr, StateGame::BUY_BUILDING));
    EXPECT_TRUE(Object("Next").ActiveSelf()) << "opened before Publish returned, with no frame in between";
}

TEST_F(GameMessagesTest, AMessageWithoutReceiversIsLostNotQueued) {
    engine.Bus().Publish(MessageService(nullptr, StateGame::BUY_BUILDING));  // no level yet
    Load(kLevel);
    // Without this, Next would stay closed even if the early message had been kept, and the test
    // would prove nothing.
    engine.Settings().SetInt("Station", 1);
    Frames(2);
    EXPECT_FALSE(Object("Next").ActiveSelf()) << "the early message was not replayed to the new receiver";
}

TEST_F(GameMessagesTest, IdsNoReceiverFiltersForAreIgnored) {
    Load(kLevel);
    // The zone is ready to open, so a re-check triggered by a wrong id would show up as an active
    // Next.
    engine.Settings().SetInt("Station", 1);
    for (StateGame id : {StateGame::STOP_GAME, StateGame::GET_MONEY, StateGame::START_GAME}) {
        engine.Bus().Publish(MessageService(nullptr, id));
    }
    EXPECT_FALSE(Object("Next").ActiveSelf()) << "only BUY_BUILDING re-checks the zones";
}

}  // namespace
}  // namespace SandforgeTest
