// The moment a swing lands: the effect plays at the pickaxe's tip every time, and one unit
// is asked of the first station the carrier stands at, only while the backpack has room.

#include <gtest/gtest.h>

#include "Sandforge/Enviroment/Pickaxe.h"
#include "Sandforge/Enviroment/PickaxeHit.h"
#include "Sandforge/Stack/SwapTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;
using Sandforge::TableAction;

class PickaxeHitTest : public StackFixture {
protected:
    PickaxeHitTest()
        : carrier(Carrier("Worker", Sandforge::DeliverType::Worker, glm::vec3(0.0f))),
          first(Station<Sandforge::SwapTable>("First", TableAction::get, ProductType::Sand, 5, glm::vec3(30, 0, 0))),
          second(Station<Sandforge::SwapTable>("Second", TableAction::get, ProductType::Sand, 5, glm::vec3(-30, 0, 0))) {
        Platform::GameObject& tool = Object("Pickaxe", glm::vec3(0.0f), &carrier.gameObject());
        fx = &Object("Fx", glm::vec3(0.0f), &tool);
        fx->SetActive(false);
        // The offset tells the tip apart from the origin, where the effect is created. With the
        // carrier and the tool at the origin it is also the tip's world position.
        tip = &Object("Tip", glm::vec3(0.5f, 1.0f, 0.8f), &tool);
        auto& pickaxe = *tool.AddComponent<Sandforge::Pickaxe>();
        SetField(pickaxe, "_fx", Platform::Ref<Platform::GameObject>(fx));
        SetField(pickaxe, "_hitPoint", Platform::Ref<Platform::Transform>(&tip->GetTransform()));
        hit = carrier.gameObject().AddComponent<Sandforge::PickaxeHit>();
        SetField(*hit, "_pickaxe", Platform::Ref<Sandforge::Pickaxe>(&pickaxe));
        SetField(*hit, "_deliver", Platform::Ref<Sandforge::Deliver>(&carrier));
        // The components start here, after their fields are set. The effect is a child of the tool
        // until then and has no parent afterwards.
        Frames(2);
        // One unit fills the backpack, so a second impact already meets a full one.
        carrier.BackpackStack()->MaxCountStack = 1;
        for (Sandforge::SwapTable* table : {&first, &second}) {
            Fill(*table->gameObject().GetComponentInChildren<Sandforge::Stackable>(), 2, ProductType::Sand);
        }
    }

    /// One impact; whether the effect restarted at the tip.
    bool Impact() {
        // Switched off first, so that an active effect afterwards is the work of this impact and
        // not left over from an earlier one.
        fx->SetActive(false);
        hit->GetResources();
        return fx->ActiveSelf() && fx->GetTransform().Position() == tip->GetTransform().Position();
    }

    CountingCarrier& carrier;
    Sandforge::SwapTable& first;
    Sandforge::SwapTable& second;
    Platform::GameObject* fx = nullptr;
    Platform::GameObject* tip = nullptr;
    Sandforge::PickaxeHit* hit = nullptr;
};

TEST_F(PickaxeHitTest, TheEffectLeavesTheCarrierAndStaysWhereItWasPlaced) {
    EXPECT_EQ(fx->GetTransform().Parent(), nullptr);
    ASSERT_TRUE(Impact());
    carrier.transform().SetPosition(glm::vec3(5.0f, 0.0f, 5.0f));
    // The tip hangs from the carrier's tool and has moved on to (5.5, 1, 5.8), while the effect
    // keeps the point of the impact.
    EXPECT_EQ(fx->GetTransform().Position(), glm::vec3(0.5f, 1.0f, 0.8f));
}

TEST_F(PickaxeHitTest, OutsideEveryStationOnlyTheEffectPlays) {
    EXPECT_TRUE(Impact());
    EXPECT_EQ(carrier.BackpackStack()->CurrentCountStack, 0);
}

TEST_F(PickaxeHitTest, OnlyTheFirstStationIsAskedAndOnlyWhileTheBackpackHasRoom) {
    // The stations stand 30 units away, so the list is filled by hand. The first impact takes
    // First from 2 to 1 and the backpack from 0 to 1; Second keeps its 2, though it has sand to
    // give as well.
    carrier.TablesTo = {&first, &second};
    EXPECT_TRUE(Impact());
    EXPECT_EQ(carrier.BackpackStack()->CurrentCountStack, 1);
    EXPECT_EQ(first.Count(), 1);
    EXPECT_EQ(second.Count(), 2);
    EXPECT_TRUE(Impact());  // full now: the effect only
    EXPECT_EQ(first.Count(), 1);
    EXPECT_EQ(carrier.BackpackStack()->CurrentCountStack, 1);
}

}  // namespace
}  // namespace SandforgeTest
