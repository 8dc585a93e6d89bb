// Shelf and hidden places: a shelf picks its slot from the count (not from the free
// positions) and refuses a full shelf; a hidden place holds one item over its capacity,
// parks its items below the floor and hands them out from its stack point.

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "Sandforge/Stack/Piles/HiddenStackPlace.h"
#include "Sandforge/Stack/Piles/ShelfStackPlace.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;
using Sandforge::StackObject;

// Drives shelf and hidden piles through simulated time and checks where their items end up. Each
// test builds a pile, sets its fields by name, offers items with PutObject and lets time run
// before it reads where they landed. Acceptance and arrival are separate moments: PutObject
// answers at once, while the movement needs frames to happen. Near compares positions with a
// tolerance of 1e-4, because a moved item need not land on its target bit for bit.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

class ShelfAndHiddenPlacesTest : public StackFixture {
protected:
    /// A shelf with four positions one unit apart along x.
    Sandforge::ShelfStackPlace& Shelf(int max) {
        auto& shelf = Pile<Sandforge::ShelfStackPlace>("Shelf", max, glm::vec3(0.0f, 0.0f, 5.0f));
        std::vector<Platform::Ref<Platform::Transform>> points;
        points.reserve(4);
        for (int i = 0; i < 4; ++i) {
            points.emplace_back(&Object("Slot", Slot(i), &shelf.gameObject()).GetTransform());
        }
        SetField(shelf, "_pointsForProducts", points);
        // Settle runs 0.2 seconds against this 0.1, which leaves an item time to reach its slot
        // before a test reads its position.
        SetField(shelf, "_speedToStack", 0.1f);
        return shelf;
    }
    // Serves both the setup and the expectations, so the two cannot drift apart: Slot(2) is (2, 0,
    // 5).
    static glm::vec3 Slot(int i) { return glm::vec3(static_cast<float>(i), 0.0f, 5.0f); }
    void Settle() { RunFor(0.2); }
};

TEST_F(ShelfAndHiddenPlacesTest, ShelfFillsItsPositionsInOrderAndRefusesWhenFull) {
    auto& shelf = Shelf(4);
    std::vector<StackObject*> items;
    for (int i = 0; i < 4; ++i) {
        StackObject& item = Item(ProductType::Ring);
        // Switched off first, so the check after PutObject shows that the shelf itself switches
        // the item on, before a frame has run.
        item.gameObject().SetActive(false);
        ASSERT_TRUE(shelf.PutObject(&item));
        EXPECT_TRUE(item.gameObject().ActiveSelf()) << "an offered item is switched on";
        // Each item has to settle before the next offer. Items accepted together would share the
        // slot of the final count instead of filling slots 0 to 3.
        Settle();
        items.push_back(&item);
    }
    EXPECT_FALSE(shelf.PutObject(&Item(ProductType::Ring)));
    EXPECT_FALSE(shelf.PutObject(nullptr));
    EXPECT_EQ(shelf.CurrentCountStack, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(items[static_cast<std::size_t>(i)]->transform().Position(), Slot(i))) << "slot " << i;
        EXPECT_EQ(shelf.Stacks[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(i)]);
    }
}

TEST_F(ShelfAndHiddenPlacesTest, ShelfSlotComesFromTheCountNotFromTheFreePositions) {
    auto& shelf = Shelf(4);
    StackObject& a = Item(ProductType::Ring);
    StackObject& b = Item(ProductType::Ring);
    StackObject& c = Item(ProductType::Ring);
    for (StackObject* item : {&a, &b, &c}) {
        ASSERT_TRUE(shelf.PutObject(item));
        Settle();
    }
    // The count drops from 3 to 2 while c stays on slot 2. Accepting d raises it to 3 again, and 3
    // - 1 = 2 sends d to slot 2, although slot 1 is the empty one.
    shelf.RemoveObject(&b, false);  // the middle position is free now
    StackObject& d = Item(ProductType::Ring);
    ASSERT_TRUE(shelf.PutObject(&d));
    Settle();
    EXPECT_TRUE(Near(d.transform().Position(), Slot(2))) << "count 3 gives slot 2, where c already lies";

    // Two items accepted before either routine steps both go to the slot of the final count.
    auto& other = Pile<Sandforge::ShelfStackPlace>("Other", 4);
    std::vector<Platform::Ref<Platform::Transform>> points;
    points.reserve(4);
    for (int i = 0; i < 4; ++i)
        points.emplace_back(&Object("P", glm::vec3(0.0f, 0.0f, 10.0f + static_cast<float>(i))).GetTransform());
    SetField(other, "_pointsForProducts", points);
    StackObject& e = Item(ProductType::Ring);
    StackObject& f = Item(ProductType::Ring);
    ASSERT_TRUE(other.PutObject(&e));
    ASSERT_TRUE(other.PutObject(&f));
    Settle();
    // Both items were counted before a frame ran, so each sees a count of 2 and takes position 2 -
    // 1 = 1, at z = 10 + 1 = 11. Position 0 at z = 10 stays empty.
    EXPECT_TRUE(Near(e.transform().Position(), glm::vec3(0.0f, 0.0f, 11.0f)));
    EXPECT_TRUE(Near(f.transform().Position(), glm::vec3(0.0f, 0.0f, 11.0f)));
}

TEST_F(ShelfAndHiddenPlacesTest, HiddenPlaceHoldsOneOverItsCapacityAndHandsOutFromItsStackPoint) {
    const glm::vec3 point(2.0f, 1.0f, 0.0f);
    auto& hidden = Pile<Sandforge::HiddenStackPlace>("Hidden", 3, point);
    SetField(hidden, "_speedToPlace", 0.2f);
    SetField(hidden, "_height", 2.0f);
    Frames(1);
    std::vector<StackObject*> items;
    for (int i = 0; i < 4; ++i) {
        StackObject& item = Item(ProductType::Ruby, 0, glm::vec3(-2.0f, 0.0f, 0.0f));
        // Only the first item starts switched off; the check below shows that this place, unlike
        // the shelf, leaves it that way.
        if (i == 0) item.gameObject().SetActive(false);
        ASSERT_TRUE(hidden.PutObject(&item)) << "item " << i;
        items.push_back(&item);
    }
    EXPECT_FALSE(hidden.PutObject(&Item(ProductType::Ruby))) << "a fifth item is one too many";
    EXPECT_EQ(hidden.CurrentCountStack, 4);
    // No frame has run since the offers, so the list cannot be waiting for arrivals here as it
    // does in a vertical pile.
    EXPECT_EQ(hidden.GetCount(), 4) << "listed at acceptance";
    EXPECT_FALSE(items[0]->gameObject().ActiveSelf()) << "a switched-off item stays off";

    // Twice the 0.2 set as _speedToPlace, so the items have landed and are no longer busy.
    RunFor(0.4);
    for (StackObject* item : items) {
        EXPECT_TRUE(Near(item->transform().Position(), Sandforge::HiddenStackPlace::kParking));
        EXPECT_FALSE(item->isBusy);
    }
    hidden.RemoveObject(items[3], false);
    // Read without running a frame: RemoveObject itself brings the item from the parking position
    // back to the stack point.
    EXPECT_TRUE(Near(items[3]->transform().Position(), point));
    EXPECT_EQ(hidden.CurrentCountStack, 3);
}

TEST_F(ShelfAndHiddenPlacesTest, HiddenItemArcsAboveTheStraightLine) {
    const glm::vec3 point(2.0f, 0.0f, 0.0f);
    auto& hidden = Pile<Sandforge::HiddenStackPlace>("Hidden", 3, point);
    SetField(hidden, "_speedToPlace", 0.5f);
    SetField(hidden, "_height", 2.0f);
    SetField(hidden, "curve", Platform::AnimationCurve::Linear(1.0f, 1.0f));
    Frames(1);
    StackObject& item = Item(ProductType::Ruby, 0, glm::vec3(-2.0f, 0.0f, 0.0f));
    ASSERT_TRUE(hidden.PutObject(&item));
    RunFor(0.25);
    // Halfway (u about 0.5) the aim is 2 units above the point: the item is about 1 unit up.
    EXPECT_NEAR(item.transform().Position().y, 1.0f, 0.1f);
    // Halfway from x = -2 to x = 2 is 0. The path covers 4 units in x but only 2 towards the
    // raised aim in y, so the same timing error shows twice as large here, hence the wider
    // tolerance.
    EXPECT_NEAR(item.transform().Position().x, 0.0f, 0.15f);
}

}  // namespace
}  // namespace SandforgeTest
