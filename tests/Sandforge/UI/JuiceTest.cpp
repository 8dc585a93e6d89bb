// What the default level does to make play feel alive, seen on the live level: the money
// counter counts up to a payment with a punch of its panel, a "+N" of what came in rises
// over the desk that paid and fades, buying the staff room shows "Worker hired!" (another
// station does not) and throws a burst of confetti as it rises, and behind the title the
// camera drifts round the player until the start, then glides in to its playing place.

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/FollowCamera.h"
#include "Platform/Graphics/ParticleBurst.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/SiteFixture.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/UI/FloatingText.h"
#include "Sandforge/UI/UIProgressView.h"

namespace SandforgeTest {
namespace {

class JuiceTest : public SiteFixture {
protected:
    void Load(bool firstZoneBought) {
        if (firstZoneBought) {
            LoadSite(kFirstZone);
        } else {
            LoadSite();
        }
    }
    void Start() { StartGame(); }
    std::string MoneyText() {
        return Object("HUD/ProgressScreen/MoneyCounter/Value").GetComponent<Platform::Text>()->GetText();
    }
    /// Walks the player into a purchase spot and presses its popup's button.
    void Buy(const std::string& spot) {
        Sandforge::Deliver* player = SharedData().Player();
        player->transform().SetPosition(Object(spot).GetTransform().Position());
        Frames(20);
        engine.GetInput().ClickButton("BuyButton");
        Frames(2);
    }
};

TEST_F(JuiceTest, APaymentCountsUpPunchesAndRisesAsPlusNOverTheDesk) {
    Load(true);
    Start();
    ASSERT_EQ(MoneyText(), "70") << "the first value shows at once";
    const Platform::Transform& panel = Object("HUD/ProgressScreen/MoneyCounter").GetTransform();

    auto& desk = *Object("Zone1/CashDesk").GetComponent<Sandforge::BuyTable>();
    SharedData().AddMoney(45);
    engine.Bus().Publish(Sandforge::MessageService(&desk, Sandforge::StateGame::GET_MONEY));
    Frames(8);
    const int counting = std::stoi(MoneyText());
    EXPECT_GT(counting, 70);
    EXPECT_LT(counting, 115) << "counting, not there yet";
    EXPECT_GT(panel.LocalScale().x, 1.05f) << "the panel punches out";

    // The "+45" stands over the desk and rises.
    Sandforge::FloatingText* shown = nullptr;
    engine.ActiveScene().ForEach([&](Platform::GameObject& object) {
        auto* floating = object.GetComponent<Sandforge::FloatingText>();
        if (floating != nullptr && object.ActiveInHierarchy()) shown = floating;
    });
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject().GetComponentInChildren<Platform::Text>()->GetText(), "+45");
    const glm::vec3 deskAt = desk.transform().Position();
    const float heightThen = shown->transform().Position().y;
    EXPECT_LT(
        glm::length(glm::vec2(shown->transform().Position().x - deskAt.x, shown->transform().Position().z - deskAt.z)),
        0.01f);
    Frames(10);
    EXPECT_GT(shown->transform().Position().y, heightThen);

    Frames(60);
    EXPECT_EQ(MoneyText(), "115") << "the count reaches the money exactly";
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
    EXPECT_FALSE(shown->gameObject().ActiveSelf()) << "faded and gone";

    // Money spent is no payment: the next "+N" counts only what came in after it.
    SharedData().AddMoney(-15);
    SharedData().AddMoney(20);
    engine.Bus().Publish(Sandforge::MessageService(&desk, Sandforge::StateGame::GET_MONEY));
    Frames(1);
    std::string said;
    engine.ActiveScene().ForEach([&](Platform::GameObject& object) {
        if (object.GetComponent<Sandforge::FloatingText>() != nullptr && object.ActiveInHierarchy()) {
            said = object.GetComponentInChildren<Platform::Text>()->GetText();
        }
    });
    EXPECT_EQ(said, "+20");
}

TEST_F(JuiceTest, HiringShowsItsBannerAndABoughtStationRisesInABurst) {
    Load(true);
    Start();
    SharedData().Level().money = 1000;
    Frames(1);
    Platform::GameObject& banner = Object("HUD/ProgressScreen/Overlay/Hired");

    Buy("Zone2/TiaraSellTableSpot");
    ASSERT_TRUE(Object("Zone2/TiaraSellTable").ActiveSelf()) << "bought";
    EXPECT_FALSE(banner.ActiveSelf()) << "a sell table hires nobody";
    EXPECT_TRUE(Object("Zone2/TiaraSellTable").GetComponent<Platform::ParticleBurst>()->IsFlying());

    Buy("Zone2/StaffRoomSpot");
    ASSERT_TRUE(Object("Zone2/StaffRoom").ActiveSelf()) << "bought";
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_EQ(banner.GetComponent<Platform::Text>()->GetText(), "Worker hired!");
    EXPECT_TRUE(Object("Zone2/StaffRoom").GetComponent<Platform::ParticleBurst>()->IsFlying());
    Frames(180);
    EXPECT_FALSE(banner.ActiveSelf()) << "shown for a moment";
    EXPECT_FALSE(Object("Zone2/StaffRoom").GetComponent<Platform::ParticleBurst>()->IsFlying());
}

TEST_F(JuiceTest, StationsBoughtInAnEarlierRunStandWithoutABurst) {
    Load(true);
    EXPECT_TRUE(Object("Zone1/SellTable").ActiveSelf());
    EXPECT_FALSE(Object("Zone1/SellTable").GetComponent<Platform::ParticleBurst>()->IsFlying());
}

TEST_F(JuiceTest, TheTitleCameraDriftsUntilTheStartThenGlidesToItsPlayingPlace) {
    Load(false);
    auto& follow = *Object("CameraRig").GetComponent<Platform::FollowCamera>();
    const glm::vec3 play(0.0f, 10.0f, -7.5f);  // the level's playing offset
    Frames(30);
    EXPECT_EQ(follow.Offset(), play) << "a game started at once plays from the usual camera";
    Frames(600);
    const glm::vec3 drifting = follow.Offset();
    Frames(120);
    EXPECT_GT(glm::length(follow.Offset() - drifting), 0.2f) << "it drifts";
    EXPECT_GT(glm::length(follow.Offset()), glm::length(play) * 1.2f) << "pulled back to show the site";
    Start();
    Frames(60);
    EXPECT_LT(glm::length(follow.Offset() - play), 1e-4f);
}

}  // namespace
}  // namespace SandforgeTest
