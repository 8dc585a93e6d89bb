// Scenario files: the header's run flags and expectations, refusals that name the line,
// and the runner executable on a passing, a failing, a malformed and a broken scenario.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameRun.h"
#include "Scenario/ScenarioFile.h"

namespace {

using SandforgeTest::Quoted;
using SandforgeTest::RunProgram;
using SandforgeTest::RunResult;
using SandforgeTest::TempDir;

// Reads the scenario from memory under the fixed name case.txt, so a test can expect a refusal
// starting with "case.txt:LINE:" without writing a file. On a refusal the result is empty and
// error holds the message.
std::optional<ScenarioFile> Parse(const std::string& text, std::string* error) {
    std::istringstream in(text);
    return ScenarioFile::Parse(in, "case.txt", error);
}

// Puts the game binary in front of args and leaves args as they are, so a caller must pass each
// path through Quoted itself.
RunResult RunScenarios(const std::string& args) {
    return RunProgram(SANDFORGE_SCENARIO_BINARY, "--game " + Quoted(SANDFORGE_BINARY) + " " + args);
}

TEST(ScenarioFileTest, ReadsRunFlagsAndExpectationsFromTheHeader) {
    std::string error;
    // Two run lines, one written without the space after the #, plus a blank line and a plain
    // comment in the header and another among the events: none of these may end the header early
    // or be taken for an error.
    const auto scenario = Parse(
        "# The first minute.\n"
        "# run: --reset --seconds 30\n"
        "#run: --seed 4\n"
        "\n"
        "# expect: money == 70\n"
        "# expect: player.position.2 > -5\n"
        "0.5  click  StartButton\n"
        "# a plain comment among the events\n",
        &error);
    ASSERT_TRUE(scenario) << error;
    // The flags of both run lines are joined in file order and split at spaces.
    EXPECT_EQ(scenario->RunFlags(), (std::vector<std::string>{"--reset", "--seconds", "30", "--seed", "4"}));
    ASSERT_EQ(scenario->Expectations().size(), 2u);
    // A dotted path with an index and a negative value must come back from ToString as written.
    EXPECT_EQ(scenario->Expectations()[1].ToString(), "player.position.2 > -5");
    // False here because neither run line passes --save.
    EXPECT_FALSE(scenario->NamesSave());
}

TEST(ScenarioFileTest, AMalformedScenarioIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# run: --reset\n# expect: money ~ 70\n", "case.txt:2: unknown operator '~'"},
        {"# expect: money\n", "case.txt:1: an expectation is FIELD OP VALUE"},
        {"# expect: money == 70\n1 click StartButton\n# expect: level == 0\n",
         "case.txt:3: '# expect:' after the first event"},
        {"# run: --reset\n1 click StartButton\n", "case.txt:1: no '# expect:' line"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(Parse(text, &error)) << text;
        // Only the start is compared, so the parser may add detail after it; an error shorter than
        // the expected message still fails.
        EXPECT_EQ(error.substr(0, std::string(message).size()), message) << error;
    }
}

TEST(ScenarioRunnerTest, APassingScenarioPrintsEveryFigureAndExitsZero) {
    const TempDir dir;
    const auto file = dir.Write("pass.txt",
                                "# run: --reset --seconds 2\n"
                                "# expect: money == 70\n"
                                "# expect: gameSeconds >= 2\n"
                                "0.5  click  StartButton\n");
    const RunResult run = RunScenarios(Quoted(file));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("PASS  money == 70  (actual 70)"), std::string::npos) << run.out;
    // The expectation is echoed with its 2 as written, while the actual figure is printed as the
    // floating-point number 2.0.
    EXPECT_NE(run.out.find("PASS  gameSeconds >= 2  (actual 2.0)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(": PASS (2 expectations)"), std::string::npos) << run.out;
}

TEST(ScenarioRunnerTest, AFailingExpectationShowsItsFigureAndExitsOne) {
    const TempDir dir;
    // Has no --reset, yet may count on the starting 70, as each run gets a save of its own.
    const auto pass = dir.Write("pass.txt", "# run: --seconds 1\n# expect: money == 70\n");
    const auto fail = dir.Write("fail.txt",
                                "# run: --reset --seconds 1\n"
                                "# expect: money > 1000\n"
                                "# expect: zonesOpen == 1\n"
                                "# expect: noSuchField == 1\n");
    // The scenario that holds goes first; one failing file is enough to make the status of the
    // whole call 1.
    const RunResult run = RunScenarios(Quoted(pass) + " " + Quoted(fail));
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("FAIL  money > 1000  (actual 70)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("PASS  zonesOpen == 1  (actual 1)"), std::string::npos) << run.out;
    // A field the report lacks fails its expectation and does not make the scenario malformed, so
    // it counts with money > 1000 towards the 2 of 3 below.
    EXPECT_NE(run.out.find("FAIL  noSuchField == 1  (actual missing: no field 'noSuchField')"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("fail.txt: FAIL (2 of 3 expectations failed)"), std::string::npos) << run.out;
    // The other file still ran and held.
    EXPECT_NE(run.out.find("pass.txt: PASS (1 expectations)"), std::string::npos) << run.out;
}

TEST(ScenarioRunnerTest, AMalformedOrBrokenScenarioFailsWithOneClearLine) {
    const TempDir dir;
    // The three files fail at different stages: this one is refused by the parser, so no game
    // status appears in its line. The next passes the parser, which leaves the event's verb to the
    // game, and the last names a level file that does not exist.
    const auto badOp = dir.Write("badop.txt", "# run: --seconds 1\n# expect: money <> 70\n");
    const auto badEvent = dir.Write("badevent.txt", "# expect: money == 70\n1.0 tap StartButton\n");
    const auto badLevel = dir.Write(
        "badlevel.txt", "# run: --level " + (dir.Path() / "none.json").string() + "\n# expect: money == 70\n");
    const RunResult run = RunScenarios(Quoted(badOp) + " " + Quoted(badEvent) + " " + Quoted(badLevel));
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("badop.txt:2: unknown operator '<>'"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("badop.txt: FAIL (malformed scenario)"), std::string::npos) << run.out;
    // The match stops after the "sandforge: " prefix, so the wording of the game's own error can
    // change without breaking this test. The status tells the causes apart: 2 for the bad event, 3
    // for the level.
    EXPECT_NE(run.out.find("badevent.txt: FAIL (the game exited with status 2: sandforge: "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("badlevel.txt: FAIL (the game exited with status 3: sandforge: "), std::string::npos)
        << run.out;
}

TEST(ScenarioRunnerTest, EachRunHasASaveOfItsOwn) {
    // The first run earns money and saves it at the end; a shared save would hand it on.
    const TempDir dir;
    // The developer key adds 500 to the starting 70, which gives 570. Neither scenario passes
    // --reset, since that would hide a shared save.
    const auto earn = dir.Write("earn.txt",
                                "# run: --dev --seconds 2\n"
                                "# expect: money == 570\n"
                                "0.5  click    StartButton\n"
                                "1.0  key-down A\n"
                                "1.1  key-up   A\n");
    const auto fresh = dir.Write("fresh.txt", "# run: --seconds 1\n# expect: money == 70\n");
    // With a shared save, fresh would start from 570 and the second earn would end at 1070, so
    // status 0 needs all three runs to start from 70.
    const RunResult run = RunScenarios(Quoted(earn) + " " + Quoted(fresh) + " " + Quoted(earn));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

TEST(ScenarioRunnerTest, NoFileIsABadCommandLine) {
    // Calls the runner directly because RunScenarios would add --game. A bad command line gives
    // status 2 and a usage text on the error stream, whereas failed scenarios give 1 and are told
    // on the output.
    const RunResult run = RunProgram(SANDFORGE_SCENARIO_BINARY, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: sandforge_scenario"), std::string::npos) << run.err;
}

}  // namespace
