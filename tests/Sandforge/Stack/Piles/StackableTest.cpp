// Piles: the hand-over protocol, counts that include items still flying in, the settling
// order of vertical piles and the closing of a gap bottom-up.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "Sandforge/Stack/Piles/VerticalCashStackPlace.h"
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"
#include "Sandforge/Stack/Piles/VerticalUnsortedStackPlace.h"
#include "Sandforge/Stack/Piles/Viewable.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;
using Sandforge::StackObject;
using Sandforge::TableAction;
using Sandforge::VerticalStackPlace;

// Checks vertical piles, and the swap table that takes items from them, around a hand-over in two
// stages. PutObject decides at once and raises CurrentCountStack, while GetCount and the lookups
// see an item only after its flight. The tests therefore check the first count right after the
// call and run time before they check the second. Where the order in the pile matters, each item
// is given time to arrive before the next is offered. Near allows a distance below 1e-4 between a
// settled position and the expected one.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

/// Records every refresh of a pile's counter display.
class RecordingView : public Sandforge::Viewable {
public:
    // Pairs of current and maximum count in the order of the calls; a test clears the list to look
    // at the refreshes of a single frame.
    std::vector<std::pair<int, int>> refreshes;
    void RefreshValue(int current, int max) override { refreshes.emplace_back(current, max); }
};

class StackableTest : public StackFixture {};

TEST_F(StackableTest, VerticalPileSettlesEachItemOnTheOneBelowInArrivalOrder) {
    auto& pile = Pile<VerticalStackPlace>("Pile", 5, glm::vec3(4.0f, 0.0f, 0.0f));
    StackObject& first = Item(ProductType::Ring, 0, glm::vec3(0.0f));
    StackObject& second = Item(ProductType::Ruby, 0, glm::vec3(0.0f, 0.0f, 2.0f));
    ASSERT_TRUE(pile.PutObject(&first));
    ASSERT_TRUE(pile.PutObject(&second));

    // Counted at acceptance, listed only on arrival.
    EXPECT_EQ(pile.CurrentCountStack, 2);
    EXPECT_EQ(pile.GetCount(), 0);
    // One frame is shorter than the flight, so the first item is caught under way: busy and not
    // yet listed.
    Frames(1);
    EXPECT_TRUE(first.isBusy);
    EXPECT_EQ(pile.GetCount(), 0);

    RunFor(0.2);
    ASSERT_EQ(pile.GetCount(), 2);
    // Index 0 is the bottom of the pile, and higher indexes lie further up.
    EXPECT_EQ(pile.GetProduct(0), &first);
    EXPECT_EQ(pile.GetProduct(1), &second);
    EXPECT_TRUE(Near(first.transform().Position(), glm::vec3(4.0f, 0.0f, 0.0f)));
    // The second item rests one kItemHeight above the first, although both were offered before
    // either had arrived.
    EXPECT_TRUE(Near(second.transform().Position(), glm::vec3(4.0f, kItemHeight, 0.0f)));
    EXPECT_EQ(first.transform().Parent(), &pile.transform());
    EXPECT_FALSE(first.isBusy);
    EXPECT_FALSE(second.isBusy);
}

TEST_F(StackableTest, CapacityCountsItemsStillFlying) {
    auto& pile = Pile<VerticalStackPlace>("Pile", 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pile.PutObject(&Item(ProductType::Sand)));
    StackObject& fourth = Item(ProductType::Sand, 0, glm::vec3(1.0f));
    // The list is still empty here, so a capacity check based on GetCount would let this item in.
    // The check has to use the count of accepted items, which is already 3 of 3.
    EXPECT_FALSE(pile.PutObject(&fourth));
    EXPECT_FALSE(pile.PutObject(nullptr));
    EXPECT_EQ(pile.CurrentCountStack, 3);
    EXPECT_EQ(pile.GetCount(), 0);

    RunFor(0.2);
    EXPECT_EQ(pile.GetCount(), 3);
    // A refused item is left alone: after the others have landed it is neither busy nor moved from
    // where it was created.
    EXPECT_FALSE(fourth.isBusy);
    EXPECT_TRUE(Near(fourth.transform().Position(), glm::vec3(1.0f)));
}

TEST_F(StackableTest, CashPileTakesItemsBeyondItsCapacityAndKeepsTheirRotation) {
    auto& cash = Pile<Sandforge::VerticalCashStackPlace>("Cash", 1);
    // One radian about the vertical axis, so a pile that straightened its items on arrival would
    // be noticed.
    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    StackObject& note = Item(ProductType::Money, 5);
    note.transform().SetRotation(turned);
    ASSERT_TRUE(cash.PutObject(&note));
    ASSERT_TRUE(cash.PutObject(&Item(ProductType::Money, 5)));
    ASSERT_TRUE(cash.PutObject(&Item(ProductType::Money, 5)));
    RunFor(0.2);
    EXPECT_EQ(cash.CurrentCountStack, 3);
    EXPECT_EQ(cash.GetCount(), 3);
    // Compares the quaternions component by component. This is stricter than comparing rotations,
    // since the negated quaternion describes the same turn and would still fail.
    EXPECT_LT(
        glm::length(glm::vec4(note.transform().Rotation().x - turned.x, note.transform().Rotation().y - turned.y,
                              note.transform().Rotation().z - turned.z, note.transform().Rotation().w - turned.w)),
        1e-4f);
}

TEST_F(StackableTest, WithoutFlightTimeAnItemIsOnItsTargetAtTheFirstStep) {
    auto& pile = Pile<VerticalStackPlace>("Pile", 2, glm::vec3(0.0f, 0.0f, 3.0f));
    // Zero is the edge case of the flight time: a single frame must both place the item and list
    // it.
    SetField(pile, "_speedToPlace", 0.0f);
    StackObject& item = Item(ProductType::Emerald, 0, glm::vec3(-3.0f, 0.0f, 0.0f));
    item.gameObject().SetActive(false);
    ASSERT_TRUE(pile.PutObject(&item));
    EXPECT_TRUE(item.gameObject().ActiveSelf());  // switched on before it flies
    Frames(1);
    EXPECT_EQ(pile.GetCount(), 1);
    EXPECT_TRUE(Near(item.transform().Position(), glm::vec3(0.0f, 0.0f, 3.0f)));
}

TEST_F(StackableTest, LookUps) {
    auto& pile = Pile<VerticalStackPlace>("Pile", 5);
    EXPECT_EQ(pile.GetProduct(), nullptr);
    // An empty pile gives 0, not -1, so this index does not prove that an item exists. GetProduct
    // returns null in that case and is the call to test.
    EXPECT_EQ(pile.GetLastIndexProduct(), 0);
    EXPECT_EQ(pile.GetProduct(ProductType::Sand), nullptr);

    for (ProductType type :
         {ProductType::Ring, ProductType::Ruby, ProductType::Ring, ProductType::Sand, ProductType::Tiara}) {
        ASSERT_TRUE(pile.PutObject(&Item(type)));
        RunFor(0.15);  // one at a time, so the pile order is the order of these lines
    }
    ASSERT_EQ(pile.GetCount(), 5);
    EXPECT_EQ(pile.GetProduct(), pile.GetProduct(4));
    // Five items have indexes 0 to 4; an index one past the top gives null instead of failing.
    EXPECT_EQ(pile.GetProduct(5), nullptr);
    EXPECT_EQ(pile.GetLastIndexProduct(), 4);
    // The rings lie at 0 and 2, and the search by type returns the one nearer the top.
    EXPECT_EQ(pile.GetProduct(ProductType::Ring), pile.GetProduct(2));  // the upper of two
    EXPECT_EQ(pile.GetProduct(ProductType::Everything), nullptr);       // no wildcard

    StackObject* ruby = pile.GetProduct(1);
    // The lookup by type also finds an item that is switched off, and switches it on as a side
    // effect, so it is not a pure query.
    ruby->gameObject().SetActive(false);
    EXPECT_EQ(pile.GetProduct(ProductType::Ruby), ruby);
    EXPECT_TRUE(ruby->gameObject().ActiveSelf());
}

TEST_F(StackableTest, TypedPutClosesTheCarriersGapBottomUp) {
    auto& hands = Pile<VerticalStackPlace>("Hands", 5, glm::vec3(0.0f));
    auto& table = Station<Sandforge::SwapTable>("Sell", TableAction::put, ProductType::Ruby, 5, glm::vec3(5.0f, 0, 0));
    for (ProductType type :
         {ProductType::Ring, ProductType::Ruby, ProductType::Ring, ProductType::Ring, ProductType::Ring}) {
        ASSERT_TRUE(hands.PutObject(&Item(type)));
        RunFor(0.15);
    }
    StackObject* bottom = hands.GetProduct(0);
    StackObject* ruby = hands.GetProduct(1);
    // The pointers are taken before the hand-over because the indexes shift afterwards: once the
    // ruby leaves index 1, the item at index 2 becomes index 1.
    std::vector<StackObject*> upper{hands.GetProduct(2), hands.GetProduct(3), hands.GetProduct(4)};

    table.PutToStack(ProductType::Ruby, &hands);
    // No frame has run yet: the carrier's list and count both go from 5 to 4, and the table counts
    // the ruby, within the call itself.
    EXPECT_EQ(hands.GetCount(), 4);
    EXPECT_EQ(hands.CurrentCountStack, 4);
    EXPECT_EQ(table.Count(), 1);
    ASSERT_EQ(hands.GetProduct(1), upper[0]);

    // Each upper item waits for the one below it: the lowest settles first.
    std::vector<int> settledFrame(3, -1);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            // Only the first idle frame is recorded. Frame 0 is skipped because an item that has
            // not begun to move down could read as idle there and pass for settled.
            if (settledFrame[static_cast<std::size_t>(i)] < 0 && !upper[static_cast<std::size_t>(i)]->isBusy &&
                frame > 0) {
                settledFrame[static_cast<std::size_t>(i)] = frame;
            }
        }
    }
    // Strictly less: settling in the same frame would mean that the items closed the gap together
    // instead of one after the other.
    EXPECT_LT(settledFrame[0], settledFrame[1]);
    EXPECT_LT(settledFrame[1], settledFrame[2]);
    EXPECT_TRUE(Near(bottom->transform().Position(), glm::vec3(0.0f)));
    for (int i = 0; i < 3; ++i) {
        // Each upper item comes down by one place. The first was third in the pile, two heights
        // up, and now rests at one height, which is i + 1 for i = 0.
        EXPECT_TRUE(Near(upper[static_cast<std::size_t>(i)]->transform().Position(),
                         glm::vec3(0.0f, kItemHeight * static_cast<float>(i + 1), 0.0f)))
            << "item " << i;
    }
    EXPECT_EQ(table.Count(), 1);
    EXPECT_TRUE(Near(ruby->transform().Position(), glm::vec3(5.0f, 0, 0)));
}

TEST_F(StackableTest, UntypedPutMovesOnlyTheTopItem) {
    auto& hands = Pile<VerticalStackPlace>("Hands", 5);
    auto& table = Station<Sandforge::SwapTable>("Bin", TableAction::put, ProductType::Everything, 5,
                                                glm::vec3(5.0f, 0, 0));
    Fill(hands, 3, ProductType::Sand);
    StackObject* top = hands.GetProduct();
    std::vector<glm::vec3> before{hands.GetProduct(0)->transform().Position(),
                                  hands.GetProduct(1)->transform().Position()};

    // With Everything as the type the table takes the top item. No gap opens below it, so the two
    // remaining items have no reason to move.
    table.PutToStack(ProductType::Everything, &hands);
    // One frame is enough to expose a needless closing move, which would show as a busy flag or a
    // changed position.
    Frames(1);
    EXPECT_EQ(hands.GetCount(), 2);
    EXPECT_NE(hands.GetProduct(), top);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(hands.GetProduct(i)->isBusy);
        // Compared exactly and not with Near, because an item that is left alone must not shift
        // even slightly.
        EXPECT_EQ(hands.GetProduct(i)->transform().Position(), before[static_cast<std::size_t>(i)]);
    }
}

TEST_F(StackableTest, UnsortedPlaceRefusesToBeOfferedItems) {
    auto& pile = Pile<Sandforge::VerticalUnsortedStackPlace>("Shown", 5);
    // Offering an item here is an error in the caller, so it throws instead of returning false as
    // a full pile does. The count is still 0 afterwards.
    EXPECT_THROW(pile.PutObject(&Item(ProductType::Sand)), std::logic_error);
    EXPECT_EQ(pile.CurrentCountStack, 0);
}

TEST_F(StackableTest, CounterDisplayHearsBothCountsOncePerFrame) {
    auto& pile = Pile<VerticalStackPlace>("Pile", 3);
    auto& view = *pile.gameObject().AddComponent<RecordingView>();
    SetField(pile, "_view", Platform::Ref<Sandforge::Viewable>(&view));
    Frames(2);  // Start connects the display; the first readings report the values then
    // Two refreshes, one for each watched count, and each call passes both values.
    ASSERT_EQ(view.refreshes.size(), 2u);
    EXPECT_EQ(view.refreshes[0], std::make_pair(0, 3));

    view.refreshes.clear();
    // Both counts change before the next frame. The display is told during that frame, not at the
    // assignment, so the first refresh already carries (1, 4) and not a half-updated (1, 3).
    pile.PutObject(&Item(ProductType::Sand));
    pile.MaxCountStack = 4;
    Frames(1);
    ASSERT_EQ(view.refreshes.size(), 2u);
    EXPECT_EQ(view.refreshes[0], std::make_pair(1, 4));

    // A pile without a display works the same.
    auto& plain = Pile<VerticalStackPlace>("Plain", 3);
    Frames(1);
    EXPECT_TRUE(plain.PutObject(&Item(ProductType::Sand)));
}

}  // namespace
}  // namespace SandforgeTest
