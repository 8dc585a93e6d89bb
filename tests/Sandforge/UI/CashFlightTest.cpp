// The cash icon on a real collection: the player empties the cash desk's pile, the desk
// says GET_MONEY, and the icon flies from the desk's screen point to the money counter in
// 0.4 s of game time, pulses and hides.

#include <gtest/gtest.h>

#include "Platform/Graphics/Camera.h"
#include "Sandforge/Delivers/PlayerDeliver.h"
#include "Sandforge/Stack/Piles/VerticalCashStackPlace.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/StackFixture.h"
#include "Sandforge/UI/MoveUIElement.h"
#include "Sandforge/UI/UIProgress.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;

// The same point is the desk's place, the camera's aim and the spot the player is later moved to,
// so the three always agree.
const glm::vec3 kDesk(2.0f, 0.0f, 6.0f);
const glm::vec3 kCounter(270.0f, 900.0f, 0.0f);

// Wires a camera, a screen with a counter and a hidden icon, and a desk with its cash pile. The
// test never publishes GET_MONEY itself: the flight has to come out of a real sale followed by a
// real collection.
class CashFlightTest : public StackFixture {
protected:
    CashFlightTest() {
        ItemPool({{ProductType::Money, 0}}, 2);
        Platform::GameObject& eye = Object("Camera", glm::vec3(0.0f, 6.0f, -4.0f));
        // The look direction is desk minus eye, (2, -6, 10), so the desk lies straight ahead of
        // the camera and projects to a usable screen point for the flight to start from.
        eye.GetTransform().SetRotation(Platform::LookRotation(kDesk - glm::vec3(0.0f, 6.0f, -4.0f)));
        camera = eye.AddComponent<Platform::Camera>();
        camera->SetMain(true);

        Platform::GameObject& screen = Object("Progress");
        Platform::GameObject& counter = Object("Counter", kCounter, &screen);
        Platform::GameObject& icon = Object("Cash", glm::vec3(0.0f), &screen);
        cash = icon.AddComponent<Sandforge::MoveUIElement>();
        SetField(*cash, "_endPoint", Platform::Ref<Platform::Transform>(&counter.GetTransform()));
        SetField(*cash, "_scale", glm::vec3(1.5f));
        // The icon starts inactive because the test takes its becoming active as the sign that a
        // flight has begun.
        icon.SetActive(false);
        auto& progress = *screen.AddComponent<Sandforge::UIProgress>();
        SetField(progress, "_moveCash", Platform::Ref<Sandforge::MoveUIElement>(cash));

        Platform::GameObject& deskObject = Object("Desk", kDesk);
        auto& pile = Pile<Sandforge::VerticalCashStackPlace>("Pile", 0, kDesk, &deskObject);
        desk = deskObject.AddComponent<Sandforge::BuyTable>();
        SetField(*desk, "_stackPlace", Platform::Ref<Sandforge::Stackable>(&pile));
        SetField(*desk, "_actionForAI", Sandforge::TableAction::put);
        SetField(*desk, "_typeSwappingProduct", ProductType::Emerald);
        // The trigger is 2 units wide round the desk at x = 2, while the carriers are created at x
        // = -12 and x = -10, so nobody stands in it until the player is moved there.
        auto& box = *deskObject.AddComponent<Platform::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(glm::vec3(2.0f));
        Frames(1);
        progress.Initialize(data);
    }
    Platform::Transform& Icon() { return cash->transform(); }

    Platform::Camera* camera = nullptr;
    Sandforge::MoveUIElement* cash = nullptr;
    Sandforge::BuyTable* desk = nullptr;
};

TEST_F(CashFlightTest, CollectingFliesTheIconFromTheDeskToTheCounter) {
    Sandforge::Stackable& hand =
        *Carrier("Buyer", Sandforge::DeliverType::Buyer, glm::vec3(-12.0f, 0.0f, 0.0f)).HandStack();
    hand.MaxCountStack = 2;
    Fill(hand, 2, ProductType::Emerald, 15);
    // One call for each of the two emeralds in hand. The buyer stays far from the desk, and the
    // player is created only after the sale has had time to finish.
    desk->PutToStack(ProductType::Emerald, &hand);
    desk->PutToStack(ProductType::Emerald, &hand);
    RunFor(0.2);
    auto& player = Carrier<Sandforge::PlayerDeliver>("Player", Sandforge::DeliverType::Player, glm::vec3(-10, 0, 0));
    Frames(1);

    player.transform().SetPosition(kDesk);
    // Waits at most 30 frames and stops on the very frame the icon shows; a fixed wait could step
    // past the starting position checked next.
    int frames = 0;
    while (!cash->gameObject().ActiveSelf() && frames++ < 30) Frames(1);
    ASSERT_TRUE(cash->gameObject().ActiveSelf()) << "no GET_MONEY after the pile was emptied";
    EXPECT_EQ(desk->Count(), 0);
    EXPECT_EQ(cash->Flights(), 1);
    // The frame on which it shows is drawn with the icon at the start already.
    const glm::vec3 start = camera->WorldToScreenPoint(kDesk);
    EXPECT_NEAR(Icon().Position().x, start.x, 1e-3);
    EXPECT_NEAR(Icon().Position().y, start.y, 1e-3);
    EXPECT_EQ(Icon().LocalScale(), glm::vec3(1.0f));

    Frames(1);
    EXPECT_NEAR(Icon().Position().x, start.x, 1e-3);
    EXPECT_NEAR(Icon().Position().y, start.y, 1e-3);
    // Halfway through the 0.4 s flight the icon must be clear of both ends. The next wait makes
    // 0.42 s, past the landing but still in the pulse, and the last makes 0.52 s, when the pulse
    // is over.
    RunFor(0.2);
    EXPECT_GT(glm::distance(Icon().Position(), start), 10.0f) << "on its way";
    EXPECT_GT(glm::distance(Icon().Position(), kCounter), 10.0f);
    RunFor(0.22);
    EXPECT_EQ(Icon().Position(), kCounter) << "landed after 0.4 s";
    EXPECT_GT(Icon().LocalScale().x, 1.0f) << "pulsing";
    RunFor(0.1);
    EXPECT_FALSE(cash->gameObject().ActiveSelf()) << "hidden after the pulse";
}

}  // namespace
}  // namespace SandforgeTest
