// Two games in one process, each an engine with a level of its own and the built-in player,
// stepped frame by frame in turn: each keeps its own shared state, pools, dispatcher,
// services and weak handles, and plays exactly as it plays alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "Autoplay/AutoPlayer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/Analitics/IAnalyticsService.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/PurchaseLog.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/RegisterGameTypes.h"

namespace SandforgeTest {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 90 * 60;
constexpr const char* kSite = "levels/site.json";
constexpr const char* kMarket = "scenarios/levels/market.json";

/// Counts what reaches the analytics service it stands for.
class CountingAnalytics final : public Sandforge::IAnalyticsService {
public:
    void Initialize() override { ++calls; }
    void ProgressionEvent(ProgressionStatus, std::string_view) override { ++calls; }
    void ProgressionEvent(ProgressionStatus, std::string_view, int) override { ++calls; }
    int calls = 0;
};

/// One game: the shipped resources, a level and the built-in player at its controls.
struct Game {
    explicit Game(const char* level) {
        engine.GetResources().SetRoot(std::string(SANDFORGE_SOURCE_DIR) + "/resources");
        std::string error;
        auto scene = Platform::SceneLoader::LoadFile(engine.GetResources(),
                                                     std::string(SANDFORGE_SOURCE_DIR) + "/" + level, &error);
        if (scene == nullptr) throw std::runtime_error(error);
        engine.ReplaceActiveScene(std::move(scene));
        player = std::make_unique<Autoplay::AutoPlayer>(engine);
    }
    Sandforge::Data& SharedData() { return *Sandforge::DataController(engine).GetData(); }

    /// What a run leaves behind: money, level, purchases and where the player stands.
    struct Figures {
        int money;
        int level;
        std::vector<std::string> purchases;
        glm::vec3 position;
        bool operator==(const Figures&) const = default;
    };
    Figures Result() {
        Sandforge::Data& data = SharedData();
        Figures figures{data.Level().money.Value(), data.Level().level, {}, data.Player()->transform().Position()};
        for (const auto& purchase : data.Purchases().Purchases()) figures.purchases.push_back(purchase.name);
        return figures;
    }

    Platform::Engine engine{Sandforge::GameTypes()};
    std::unique_ptr<Autoplay::AutoPlayer> player;
};

Game::Figures PlayedAlone(const char* level) {
    Game game(level);
    for (int i = 0; i < kFrames; ++i) game.engine.Step(kFrame);
    return game.Result();
}

TEST(TwoGamesTest, SideBySideEachPlaysAsAloneAndSeesOnlyItsOwnObjectsAndServices) {
    const Game::Figures siteAlone = PlayedAlone(kSite);
    const Game::Figures marketAlone = PlayedAlone(kMarket);
    ASSERT_FALSE(siteAlone.purchases.empty()) << "the site's player buys in its first minute and a half";

    Game site(kSite);
    Game market(kMarket);
    // Only the market's engine has an analytics service; the site's analytics calls nobody.
    CountingAnalytics marketAnalytics;
    market.engine.Services().Provide<Sandforge::IAnalyticsService>(&marketAnalytics);
    for (int i = 0; i < kFrames; ++i) {
        site.engine.Step(kFrame);
        market.engine.Step(kFrame);
    }

    EXPECT_TRUE(site.Result() == siteAlone);
    EXPECT_TRUE(market.Result() == marketAlone);
    EXPECT_EQ(marketAnalytics.calls, 0) << "the market level reports nothing; the site's reports stay in its engine";
    EXPECT_NE(&site.SharedData(), &market.SharedData());
    EXPECT_EQ(&site.SharedData().Player()->GetWorld(), &site.engine);
    EXPECT_EQ(&market.SharedData().Player()->GetWorld(), &market.engine);

    // Tearing one game down leaves the other's handles and play untouched.
    const Platform::Ref<Sandforge::Deliver> sitePlayer(site.SharedData().Player());
    market.player.reset();
    market.engine.ReplaceActiveScene(market.engine.MakeScene("empty"));
    market.engine.Step(kFrame);
    EXPECT_NE(sitePlayer.Get(), nullptr);
    site.engine.Step(kFrame);
    EXPECT_EQ(sitePlayer.Get(), site.SharedData().Player());
}

}  // namespace
}  // namespace SandforgeTest
