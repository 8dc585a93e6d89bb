// The progress screen's counters: "current/max" texts and fill bars that animate to the
// share in `_forTime` seconds, reaching it exactly; the money shown at once, or counted
// to each new value in `_countTime` seconds.

#include <gtest/gtest.h>

#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/UI/UIProgressView.h"

namespace SandforgeTest {
namespace {

class UIProgressViewTest : public LevelFixture {
protected:
    // One object holds the view with the backpack's text and bar, while the money has a text on a
    // child so the two don't overwrite each other. Both durations are spliced into the JSON as
    // decimals, 0.25 becoming 0.250000. With `countTime` left at 0 the money shows at once.
    void LoadView(float forTime, float countTime = 0.0f) {
        Load(R"({"objects": [{"name": "View", "components": [
              {"type": "UIProgressView", "_backpack_t": "View#Text", "_backpack_i": "View#Image",
               "_money_t": "View/Money#Text", "_countTime": )" +
             std::to_string(countTime) + R"(, "_forTime": )" + std::to_string(forTime) + R"(},
              {"type": "Text"}, {"type": "Image", "fillAmount": 0}],
             "children": [{"name": "Money", "components": [{"type": "Text"}]}]}]})");
    }
    Sandforge::UIProgressView& View() { return Get<Sandforge::UIProgressView>("View"); }
    float Fill() { return Get<Platform::Image>("View").FillAmount(); }
};

// The text changes at once while the bar takes 0.25 s. After one frame and 0.1 s it is still short
// of 3/10 = 0.3; another 0.2 s takes it past the end.
TEST_F(UIProgressViewTest, TheBarStartsFromItsValueAndReachesTheShareExactly) {
    LoadView(0.25f);
    View().RefreshBackpackValue(3, 10);
    EXPECT_EQ(Get<Platform::Text>("View").GetText(), "3/10");
    Frames(1);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "the first frame shows the start value";
    RunFor(0.1);
    EXPECT_GT(Fill(), 0.0f);
    EXPECT_LT(Fill(), 0.3f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Fill(), 0.3f);

    // Same count, larger capacity: the bar has to run back from 0.3 to 3/15 = 0.2, and 0.4 s is
    // ample for that.
    View().RefreshBackpackValue(3, 15);
    RunFor(0.4);
    EXPECT_EQ(Get<Platform::Text>("View").GetText(), "3/15");
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

TEST_F(UIProgressViewTest, WithoutADurationTheBarJumpsOnTheFirstFrame) {
    LoadView(0.0f);
    View().RefreshBackpackValue(1, 4);
    Frames(1);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

TEST_F(UIProgressViewTest, AnEmptyCapacityShowsAnEmptyBar) {
    LoadView(0.0f);
    // Fills the bar to 0.25 first, so that the zero checked below is a real change and not the
    // level's initial fill.
    View().RefreshBackpackValue(1, 4);
    Frames(1);
    View().RefreshBackpackValue(2, 0);
    Frames(1);
    EXPECT_EQ(Get<Platform::Text>("View").GetText(), "2/0");
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "no division by zero";
}

TEST_F(UIProgressViewTest, MoneyIsAPlainDecimal) {
    LoadView(0.1f);
    // Covers zero, a value that might get a thousands separator, a negative and the largest 32-bit
    // int. Naming std::pair on the first element fixes the list's type, so the others can be bare
    // braces.
    for (const auto& [value, text] : {std::pair{0, "0"}, {1250, "1250"}, {-40, "-40"}, {2147483647, "2147483647"}}) {
        View().RefreshMoney(value);
        EXPECT_EQ(Get<Platform::Text>("View/Money").GetText(), text);
    }
}

}  // namespace
}  // namespace SandforgeTest

namespace SandforgeTest {
namespace {

TEST_F(UIProgressViewTest, WithACountTimeTheMoneyCountsToEachNewValueFromWhereItStands) {
    LoadView(0.1f, 0.5f);
    auto& view = View();
    auto money = [&] { return std::stoi(Get<Platform::Text>("View/Money").GetText()); };
    view.RefreshMoney(100);
    EXPECT_EQ(money(), 100) << "the first value at once";
    view.RefreshMoney(200);
    // No frame has run since the new value was given, so the count hasn't moved yet.
    EXPECT_EQ(money(), 100);
    RunFor(0.25);
    const int halfway = money();
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 200);
    view.RefreshMoney(150);  // spent while counting: on down from where it stands
    Frames(1);
    // A count restarted from 200, the target it never reached, would show far more than this. The
    // 1 leaves room for a step upwards if the count stood just below 150.
    EXPECT_LE(money(), halfway + 1);
    // Longer than the full 0.5 s count, which starts afresh with the new value.
    RunFor(0.55);
    EXPECT_EQ(money(), 150);
    EXPECT_EQ(view.ShownMoney(), 150);
}

}  // namespace
}  // namespace SandforgeTest
