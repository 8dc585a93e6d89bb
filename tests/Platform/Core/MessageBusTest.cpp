/*
 * Checks that a message bus hands each message to the receivers of its C++ type, inside the
 * Publish call and in the order they subscribed. Receivers write what they hear to a local list,
 * and some of them subscribe, dispose or publish in the middle of a delivery. A message without
 * receivers is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/MessageBus.h"

namespace {

using Platform::MessageBus;
using Platform::Subscription;

struct Coins {
    int amount;
};
// Same layout as Coins on purpose: the type alone keeps the two apart.
struct Gems {
    int amount;
};

TEST(MessageBusTest, DeliversByClassInsideThePublishCallAndReplaysNothing) {
    MessageBus bus;
    bus.Publish(Coins{1});  // nobody listens yet: it is not kept for later

    std::vector<int> coins;
    std::vector<int> gems;
    bus.Subscribe<Coins>([&](const Coins& m) { coins.push_back(m.amount); });
    bus.Subscribe<Gems>([&](const Gems& m) { gems.push_back(m.amount); });
    EXPECT_TRUE(coins.empty());

    bus.Publish(Coins{2});
    EXPECT_EQ(coins, (std::vector<int>{2}));  // synchronous
    bus.Publish(Gems{3});
    bus.Publish(Coins{4});
    EXPECT_EQ(coins, (std::vector<int>{2, 4}));
    EXPECT_EQ(gems, (std::vector<int>{3}));

    std::vector<int> later;
    bus.Subscribe<Coins>([&](const Coins& m) { later.push_back(m.amount); });
    EXPECT_TRUE(later.empty());
}

TEST(MessageBusTest, ReceiversMaySubscribeAndUnsubscribeDuringDelivery) {
    // A message class no other test has used, so that subscribing to it during a delivery
    // adds a new channel while another channel is delivering.
    struct FirstSeenHere {};
    MessageBus bus;
    std::vector<std::string> heard;
    Subscription once;
    Subscription second;
    once = bus.Subscribe<Coins>([&](const Coins&) {
        heard.push_back("once");
        once.Dispose();
    });
    bus.Subscribe<Coins>([&](const Coins& m) {
        heard.push_back("first" + std::to_string(m.amount));
        // Limits the changes below to the first message; otherwise Coins{2} would add another late
        // receiver.
        if (m.amount != 1) return;
        second.Dispose();
        bus.Subscribe<Coins>([&](const Coins& n) { heard.push_back("late" + std::to_string(n.amount)); });
        bus.Subscribe<FirstSeenHere>([&](const FirstSeenHere&) { heard.push_back("new channel"); });
    });
    second = bus.Subscribe<Coins>([&](const Coins& m) { heard.push_back("second" + std::to_string(m.amount)); });

    bus.Publish(Coins{1});
    // The disposed second receiver is skipped although its turn was still to come, and the late
    // one has to wait for the next message.
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "first1"}));
    bus.Publish(Coins{2});
    bus.Publish(FirstSeenHere{});
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "first1", "first2", "late2", "new channel"}));
}

TEST(MessageBusTest, APublishFromAReceiverIsDeliveredAtOnce) {
    MessageBus bus;
    std::vector<std::string> heard;
    bus.Subscribe<Coins>([&](const Coins& m) {
        heard.push_back("coins" + std::to_string(m.amount));
        if (m.amount == 1) bus.Publish(Coins{2});
    });
    bus.Subscribe<Coins>([&](const Coins& m) { heard.push_back("other" + std::to_string(m.amount)); });
    bus.Publish(Coins{1});
    // The inner publish runs to its end before the outer one goes on, so the other receiver hears
    // 2 before 1. Receivers cannot rely on messages arriving in the order they were published.
    EXPECT_EQ(heard, (std::vector<std::string>{"coins1", "coins2", "other2", "other1"}));
}

}  // namespace
