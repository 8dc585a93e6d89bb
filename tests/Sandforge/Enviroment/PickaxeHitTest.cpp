// The moment a swing lands: the effect plays at the pickaxe's tip every time, and one unit
// is asked of the station the carrier faces (its look-ahead's ray names it), only while the
// carrier stands at that station and the backpack has room.

#include <gtest/gtest.h>

#include "Sandforge/Delivers/RaycastPlayer.h"
#include "Sandforge/Enviroment/Pickaxe.h"
#include "Sandforge/Enviroment/PickaxeHit.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;
using Sandforge::TableAction;

constexpr int kRockLayer = 8;

class PickaxeHitTest : public StackFixture {
protected:
    // The carrier looks along +z: `ahead` is in its ray's reach, `behind` is not.
    PickaxeHitTest()
        : carrier(Carrier("Worker", Sandforge::DeliverType::Worker, glm::vec3(0.0f))),
          behind(Station<Sandforge::SwapTable>("Behind", TableAction::get, ProductType::Sand, 5, glm::vec3(0, 0, -2))),
          ahead(Station<Sandforge::SwapTable>("Ahead", TableAction::get, ProductType::Sand, 5, glm::vec3(0, 0, 2))) {
        Platform::GameObject& tool = Object("Pickaxe", glm::vec3(0.0f), &carrier.gameObject());
        fx = &Object("Fx", glm::vec3(0.0f), &tool);
        fx->SetActive(false);
        tip = &Object("Tip", glm::vec3(0.5f, 1.0f, 0.8f), &tool);
        auto& pickaxe = *tool.AddComponent<Sandforge::Pickaxe>();
        SetField(pickaxe, "_fx", Platform::Ref<Platform::GameObject>(fx));
        SetField(pickaxe, "_hitPoint", Platform::Ref<Platform::Transform>(&tip->GetTransform()));
        Platform::GameObject& rayPoint = Object("RayPoint", glm::vec3(0.0f, 0.5f, 0.3f), &carrier.gameObject());
        auto& look = *carrier.gameObject().AddComponent<Sandforge::RaycastPlayer>();
        SetField(look, "_mask", 1 << kRockLayer);
        SetField(look, "_rayPoint", Platform::Ref<Platform::Transform>(&rayPoint.GetTransform()));
        SetField(look, "_distance", 1.2f);
        hit = carrier.gameObject().AddComponent<Sandforge::PickaxeHit>();
        SetField(*hit, "_pickaxe", Platform::Ref<Sandforge::Pickaxe>(&pickaxe));
        SetField(*hit, "_deliver", Platform::Ref<Sandforge::Deliver>(&carrier));
        SetField(*hit, "_raycast", Platform::Ref<Sandforge::RaycastPlayer>(&look));
        for (Sandforge::SwapTable* table : {&behind, &ahead}) table->gameObject().SetLayer(kRockLayer);
        Frames(2);
        carrier.BackpackStack()->MaxCountStack = 1;
        for (Sandforge::SwapTable* table : {&behind, &ahead}) {
            Fill(*table->gameObject().GetComponentInChildren<Sandforge::Stackable>(), 2, ProductType::Sand);
        }
    }

    /// One impact; whether the effect restarted at the tip.
    bool Impact() {
        fx->SetActive(false);
        hit->GetResources();
        return fx->ActiveSelf() && fx->GetTransform().Position() == tip->GetTransform().Position();
    }
    int Backpack() const { return carrier.BackpackStack()->CurrentCountStack; }

    CountingCarrier& carrier;
    Sandforge::SwapTable& behind;
    Sandforge::SwapTable& ahead;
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

TEST_F(PickaxeHitTest, OnlyTheFacedStationThatTheCarrierStandsAtIsAsked) {
    // Outside every station only the effect plays, even facing one.
    EXPECT_TRUE(Impact());
    EXPECT_EQ(Backpack(), 0);

    // Standing at one rock while facing another: nothing from either.
    carrier.TablesTo = {&behind};
    EXPECT_TRUE(Impact());
    EXPECT_EQ(Backpack(), 0);
    EXPECT_EQ(behind.Count(), 2);

    // The faced one, though it was touched second.
    carrier.TablesTo = {&behind, &ahead};
    EXPECT_TRUE(Impact());
    EXPECT_EQ(Backpack(), 1);
    EXPECT_EQ(ahead.Count(), 1);
    EXPECT_EQ(behind.Count(), 2);
    EXPECT_TRUE(Impact());  // full now: the effect only
    EXPECT_EQ(ahead.Count(), 1);
    EXPECT_EQ(Backpack(), 1);
}

TEST_F(PickaxeHitTest, TurnedAwayFromEveryStationASwingTakesNothing) {
    carrier.TablesTo = {&behind, &ahead};
    carrier.transform().SetRotation(Platform::LookRotation(glm::vec3(1.0f, 0.0f, 0.0f)));
    Frames(1);
    EXPECT_TRUE(Impact());
    EXPECT_EQ(Backpack(), 0);
    EXPECT_EQ(ahead.Count() + behind.Count(), 4);
}

}  // namespace
}  // namespace SandforgeTest
