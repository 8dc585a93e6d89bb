// Expectations: a dotted path into the report, the six comparisons on numbers, strings and
// booleans, a missing field named as missing, and malformed lines refused with the reason.

#include <gtest/gtest.h>

#include <string>

#include "Scenario/Expectation.h"

namespace {

// The report that the tests check against. The value of big is the largest unsigned 64-bit
// integer, which a signed one cannot hold, and position and factories give paths an array of
// numbers and an array of objects to step into.
const nlohmann::json kReport = nlohmann::json::parse(R"({
    "money": 70, "wallSeconds": 0.25, "tutorialDone": false, "name": "site",
    "big": 18446744073709551615,
    "player": {"position": [1.5, 0.0, -4.0]},
    "factories": [{"level": 2}, {"level": 0}]
})");

// The actual text is the report's own value written as JSON, whatever the line compares it with:
// money == 70.0 holds and still shows 70, and strings keep their quotes. A value of another type
// than the expected one does not stop the check; it fails and names both types.
TEST(ExpectationTest, ChecksAPathIntoTheReport) {
    const struct {
        const char* line;
        bool holds;
        const char* actual;
    } cases[] = {
        {"money == 70", true, "70"},
        {"money == 70.0", true, "70"},
        {"money != 70", false, "70"},
        {"money < 71", true, "70"},
        {"money <= 69", false, "70"},
        {"money > 69.5", true, "70"},
        {"money >= 70", true, "70"},
        {"wallSeconds < 1", true, "0.25"},
        {"big > 1", true, "18446744073709551615"},
        {"player.position.2 > -5", true, "-4.0"},
        {"player.position.0 == 1.5", true, "1.5"},
        {"factories.0.level == 2", true, "2"},
        {"factories.1.level >= 1", false, "0"},
        {"name == \"site\"", true, "\"site\""},
        {"name != \"site\"", false, "\"site\""},
        {"tutorialDone == false", true, "false"},
        {"tutorialDone == true", false, "false"},
        {"name == 3", false, "\"site\" (a string, expected a number)"},
        {"player.position == 3", false, "[1.5,0.0,-4.0] (an array, expected a number)"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto expectation = Expectation::Parse(c.line, &error);
        // The test has to stop here on a refusal, because the next line uses the parsed
        // expectation.
        ASSERT_TRUE(expectation) << c.line << ": " << error;
        const Expectation::Outcome outcome = expectation->Check(kReport);
        EXPECT_EQ(outcome.holds, c.holds) << c.line;
        EXPECT_EQ(outcome.actual, c.actual) << c.line;
    }
}

// These lines are well formed, so Parse accepts them and it is Check that finds the gap. Each
// message names the step where the walk stopped: player.position.3 gets as far as the array, whose
// indexes run from 0 to 2, while money.cents stops at the number 70.
TEST(ExpectationTest, AMissingFieldFailsAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"itemsSold == 0", "missing: no field 'itemsSold'"},
        {"player.hands == 0", "missing: no field 'player.hands'"},
        {"player.position.3 == 0", "missing: 'player.position' has 3 elements, no index 3"},
        {"player.position.x == 0", "missing: 'player.position' is an array; 'x' is not an index"},
        {"money.cents == 0", "missing: 'money' is 70, not an object or array"},
    };
    for (const auto& [line, actual] : cases) {
        std::string error;
        const auto expectation = Expectation::Parse(line, &error);
        ASSERT_TRUE(expectation) << line << ": " << error;
        const Expectation::Outcome outcome = expectation->Check(kReport);
        // Every line compares with 0, so a missing field that was read as zero would wrongly hold.
        EXPECT_FALSE(outcome.holds) << line;
        EXPECT_EQ(outcome.actual, actual) << line;
    }
}

// Parse sees no report, so it judges a line by its text alone. That is why name < "site" is
// refused for its string value, before anyone knows what name holds.
TEST(ExpectationTest, AMalformedLineIsRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "FIELD OP VALUE"},
        {"money ==", "FIELD OP VALUE"},
        {"money =~ 70", "unknown operator '=~'"},
        {"money = 70", "unknown operator '='"},
        {"money == seventy", "not a JSON number, string or boolean"},
        {"money == [70]", "not a JSON number, string or boolean"},
        {"money == null", "not a JSON number, string or boolean"},
        {"name < \"site\"", "orders numbers only"},
        {"tutorialDone >= true", "orders numbers only"},
        {"player..position == 1", "empty step"},
    };
    for (const auto& [line, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Expectation::Parse(line, &error)) << line;
        // The reason may stand anywhere in the message, so the wording around it can change
        // without breaking the test.
        EXPECT_NE(error.find(reason), std::string::npos) << line << " -> " << error;
    }
}

// The value is the whole rest of the line after the operator. Splitting the line at every blank
// would cut this string in two and leave text that is not JSON.
TEST(ExpectationTest, AStringValueMayHoldBlanks) {
    std::string error;
    const auto expectation = Expectation::Parse(R"(name != "two words")", &error);
    ASSERT_TRUE(expectation) << error;
    // The report's name is "site", so the inequality holds.
    EXPECT_TRUE(expectation->Check(kReport).holds);
    // The text form gives the line back with its quotes and inner blank intact.
    EXPECT_EQ(expectation->ToString(), R"(name != "two words")");
}

}  // namespace
