// The analytics relay: one start report per component when the game starts, one completion
// when the site is completed or else when the level closes (also without a start), the
// score rounded half to even on game time, and the publisher SDK left alone when it has no
// integration instance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sandforge/Analitics/GA.h"
#include "Sandforge/Analitics/IAnalyticsService.h"
#include "Sandforge/Analitics/IPublisherSdk.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/LevelFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::MessageService;
using Sandforge::StateGame;

/// Both services, writing each call as a short line.
class RecordingServices final : public Sandforge::IAnalyticsService, public Sandforge::IPublisherSdk {
public:
    // Both interfaces append to this one list, so a test that compares it whole also checks the
    // order of calls between the two services, and a repeated call shows up as an extra line.
    std::vector<std::string> calls;
    void Initialize() override { calls.push_back("init"); }
    void ProgressionEvent(ProgressionStatus status, std::string_view name) override {
        // Any status other than Start is written as "complete".
        calls.push_back(std::string(status == ProgressionStatus::Start ? "start " : "complete ") + std::string(name));
    }
    // The two-argument overload pushes the line and the score is then appended to it, so a scored
    // event stays one entry, such as "complete Level1 95".
    void ProgressionEvent(ProgressionStatus status, std::string_view name, int score) override {
        ProgressionEvent(status, name);
        calls.back().append(" ").append(std::to_string(score));
    }
    void LevelStart(std::string_view id, bool fps, std::string_view skin, std::string_view type) override {
        // The skin and the type get a pair of brackets each, so "[][]" in an expectation means
        // that both were passed empty.
        calls.push_back("levelStart " + std::string(id) + (fps ? " fps" : "") + "[" + std::string(skin) + "][" +
                        std::string(type) + "]");
    }
    void LevelFinish(std::string_view id, LevelResult result, std::string_view reason, std::string_view enemy,
                     std::string_view type) override {
        // Reason, enemy and type share one pair of brackets: "[]" holds only if all three are
        // empty.
        calls.push_back("levelFinish " + std::string(id) + (result == LevelResult::Win ? " win" : " other") + "[" +
                        std::string(reason) + std::string(enemy) + std::string(type) + "]");
    }
};

class AnalyticsRelayTest : public LevelFixture {
protected:
    // The services are registered before a test body can load the level, so they are in place when
    // its components start.
    AnalyticsRelayTest() {
        engine.Services().Provide<Sandforge::IAnalyticsService>(&services);
        engine.Services().Provide<Sandforge::IPublisherSdk>(&services);
    }
    // After this body `services` is destroyed, and only then the base fixture with the engine, so
    // the engine must not keep pointers to it.
    ~AnalyticsRelayTest() override {
        // Withdrawn before they go: the level's reporters still call while the engine tears it down.
        engine.Services().Provide<Sandforge::IAnalyticsService>(nullptr);
        engine.Services().Provide<Sandforge::IPublisherSdk>(nullptr);
    }
    // The time scale goes into the JSON as text, 2.0f as "2.000000". One frame has already run
    // when this returns.
    void LoadLevel(float timeScale = 1.0f) {
        Load(R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager", "_timeScale": )" +
             std::to_string(timeScale) + R"(}]},
                             {"name": "Analytics", "components": [{"type": "GA"}, {"type": "EventsVorn"}]}]})");
        Frames(1);
    }
    void PressStart() { engine.Bus().Publish(MessageService(nullptr, StateGame::START_GAME)); }
    // Putting an empty scene in the level's place tears the level down, which is what makes a
    // still missing completion go out.
    void CloseLevel() { engine.ReplaceActiveScene(engine.MakeScene("empty")); }

    RecordingServices services;
};

// The 10 seconds before the start must not count: 95.4 seconds of play give 95, where the whole
// game time would give 105.
TEST_F(AnalyticsRelayTest, OneStartAndOneCompletionScoredWithThePlayTime) {
    LoadLevel();
    RunFor(10.0);
    PressStart();
    RunFor(95.4);
    CloseLevel();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"init", "start Level1", "levelStart 1 fps[][]",
                                                        "complete Level1 95", "levelFinish 1 win[]"}));
}

// The score is fixed at 40 when the site is completed; a second report on closing would add lines
// with 60.
TEST_F(AnalyticsRelayTest, ACompletedSiteReportsItsCompletionThenAndNotAgainWhenTheLevelCloses) {
    LoadLevel();
    PressStart();
    RunFor(40.0);
    engine.Bus().Publish(MessageService(nullptr, StateGame::SITE_COMPLETE));
    RunFor(20.0);
    CloseLevel();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"init", "start Level1", "levelStart 1 fps[][]",
                                                        "complete Level1 40", "levelFinish 1 win[]"}));
}

// Without a start there are no start lines, so the completion comes right after "init" and is
// counted from game time zero.
TEST_F(AnalyticsRelayTest, ClosingBeforeTheStartStillCompletesWithTheWholeGameTime) {
    LoadLevel(2.0f);
    RunFor(12.0);  // 6 s of frames at double speed
    CloseLevel();
    ASSERT_EQ(services.calls.size(), 3u);
    EXPECT_EQ(services.calls[1], "complete Level1 12") << "game time runs at the game speed";
    EXPECT_EQ(services.calls[2], "levelFinish 1 win[]");
}

TEST_F(AnalyticsRelayTest, WithoutTheSdkInstanceNothingGoesToItAndOtherReceiversStillHearTheStart) {
    // Undoes half of the constructor's work before the level loads; the analytics service stays
    // registered.
    engine.Services().Provide<Sandforge::IPublisherSdk>(nullptr);
    LoadLevel();
    int heard = 0;
    Platform::Subscription listener = engine.Bus().Subscribe<MessageService>(
        [&](const MessageService& m) { heard += m.ID() == StateGame::START_GAME ? 1 : 0; });
    PressStart();
    EXPECT_EQ(heard, 1);
    CloseLevel();
    // The search is case-sensitive: it finds "levelStart" and "levelFinish" but not the "Level1"
    // in the analytics lines.
    for (const std::string& call : services.calls) EXPECT_EQ(call.find("level"), std::string::npos) << call;
    // No frame runs between the start and the close, hence the score 0.
    EXPECT_EQ(services.calls.back(), "complete Level1 0");
}

TEST(GAScoreTest, HalfwayValuesGoToTheEvenNeighbour) {
    struct Case {
        double before, after;
        int score;
    };
    // Besides the halves (12.5 down to 12, 13.5 up to 14), a negative time of -1.5 goes to the
    // even -2, and a time too large for an int is held at the largest int, 2147483647.
    const Case cases[] = {{0.0, 12.5, 12}, {0.0, 13.5, 14}, {10.0, 105.4, 95},      {1.0, 1.6, 1},
                          {0.0, 0.5, 0},   {5.0, 3.5, -2},  {0.0, 1e12, 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(Sandforge::GA::Score(c.before, c.after), c.score) << c.after;
}

}  // namespace
}  // namespace SandforgeTest
