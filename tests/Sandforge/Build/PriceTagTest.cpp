// The purchase spots of the default level show from afar what they buy and what it costs:
// each spot's tag has the picture of its kind of station (with its product or carrier as
// a badge) and the price its popup asks; while the player stands in a spot its tag steps
// aside and the popup floats over the player's head, clear of the player.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Sandforge/Build/BuildView.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/SiteFixture.h"

namespace SandforgeTest {
namespace {

class PriceTagTest : public SiteFixture {
protected:
    // The first zone bought, so that the second zone's spots are open too.
    PriceTagTest() { Open(kFirstZone); }
    void Open(std::initializer_list<const char*> bought) {
        LoadSite(bought);
        StartGame();
        Frames(30);
    }
    std::string Sprite(const std::string& path) { return Object(path).GetComponent<Platform::Image>()->Sprite(); }
};

TEST_F(PriceTagTest, EachSpotShowsWhatItBuysAndItsPrice) {
    struct Case {
        const char* spot;
        const char* icon;
        const char* badge;  // empty: no badge
    };
    struct Stage {
        std::initializer_list<const char*> bought;
        std::vector<Case> cases;
    };
    // The crafters stand in the third zone, which opens once the first two are bought.
    const Stage stages[] = {
        {kFirstZone,
         {
             {"Zone2/StaffRoomSpot", "Staff", ""},
             {"Zone2/TiaraSellTableSpot", "SellTable", "Tiara"},
             {"Zone2/RubyFactorySpot", "Factory", "Ruby"},
             {"Zone1/EmeraldFactory/UpgradeSpot", "Upgrade", "Emerald"},
             {"Zone1/RingFactory/UpgradeSpot", "Upgrade", "Ring"},
             {"Zone1/PlayerUpgrade", "Upgrade", "Carrier"},
             {"Zone2/WorkerUpgrade", "Upgrade", "Staff"},
         }},
        {kFirstTwoZones,
         {
             {"Zone3/RingCrafterSpot", "Craft", "RingEmerald"},
             {"Zone3/RingEmeraldSellTableSpot", "SellTable", "RingEmerald"},
             {"Zone3/TiaraCrafterSpot", "Craft", "TiaraRuby"},
         }},
    };
    for (const Stage& stage : stages) {
        Open(stage.bought);
        for (const Case& c : stage.cases) {
            SCOPED_TRACE(c.spot);
            const std::string tag = std::string(c.spot) + "/Tag/Body";
            ASSERT_TRUE(Object(tag).ActiveInHierarchy());
            EXPECT_EQ(Sprite(tag + "/Icon"), c.icon);
            EXPECT_EQ(Object(tag + "/Icon/Badge").ActiveSelf(), *c.badge != '\0');
            if (*c.badge != '\0') {
                EXPECT_EQ(Sprite(tag + "/Icon/Badge"), c.badge);
            }
            const std::string price = Object(tag + "/Price").GetComponent<Platform::Text>()->GetText();
            EXPECT_FALSE(price.empty());
            if (const auto* spot = Object(c.spot).GetComponent<Sandforge::BuildView>()) {
                EXPECT_EQ(price, std::to_string(spot->ShownPrice())) << "the tag asks what the popup asks";
            }
        }
    }
    // A carrier's spot has two upgrades; its tag shows the cheaper one's price.
    EXPECT_EQ(Object("Zone1/PlayerUpgrade/Tag/Body/Price").GetComponent<Platform::Text>()->GetText(),
              Object("Zone1/PlayerUpgrade/Popup/SpeedPrice").GetComponent<Platform::Text>()->GetText());
}

TEST_F(PriceTagTest, InTheSpotThePopupFloatsOverThePlayerAndTheTagStepsAside) {
    Sandforge::Deliver* player = SharedData().Player();
    ASSERT_NE(player, nullptr);
    const std::string spot = "Zone2/TiaraSellTableSpot";
    player->transform().SetPosition(Object(spot).GetTransform().Position());
    Frames(30);
    const Platform::GameObject& popup = Object(spot + "/Popup");
    ASSERT_TRUE(popup.ActiveInHierarchy());
    EXPECT_FALSE(Object(spot + "/Tag/Body").ActiveInHierarchy());

    // On the screen the popup's panel stands wholly above the player's head.
    const Platform::Camera* camera = Platform::Camera::Main(engine);
    ASSERT_NE(camera, nullptr);
    const Platform::Rect panel = Object(spot + "/Popup/Panel").GetComponent<Platform::UIRect>()->ScreenRect();
    const glm::vec3 head = camera->WorldToScreenPoint(player->transform().Position() + glm::vec3(0.0f, 1.9f, 0.0f));
    EXPECT_GT(panel.min.y, head.y);

    player->transform().SetPosition(Object(spot).GetTransform().Position() + glm::vec3(0.0f, 0.0f, -4.0f));
    Frames(30);
    EXPECT_TRUE(Object(spot + "/Tag/Body").ActiveInHierarchy()) << "back once the player walked out";
}

}  // namespace
}  // namespace SandforgeTest
