// Resources: templates and data assets by path below the root, one object per path,
// paths that leave the root refused, and failed loads leaving nothing half-made.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "EveryKind.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/Resources.h"
#include "TempDir.h"
#include "TestTypes.h"

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::Resources;
using SandforgeTest::TempDir;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is a subfolder of the temporary folder, so a test can put a file beside it that
        // exists but must stay out of reach.
        files.Write("resources/Items/Sand.json",
                    R"({"objects": [{"name": "Sand", "components": [{"type": "EveryKind", "_int": 1}]}]})");
        files.Write("resources/Data/Settings.json",
                    R"({"type": "Settings", "_price": 25, "_template": {"template": "Items/Sand"}})");
        resources().SetRoot(files.Path() / "resources");
    }

    Resources& resources() { return engine.GetResources(); }

    TempDir files;
    // Members are built in this order and destroyed in reverse: `engine` takes `types`, so the
    // registry must come before it, and the folder is there for as long as the engine.
    Platform::TypeRegistry types = SandforgeTest::EngineTypesWith({RegisterEveryKind});
    Engine engine{types};
};

TEST_F(ResourcesTest, TheSamePathGivesTheSameObject) {
    GameObject* sand = resources().LoadTemplate("Items/Sand");
    ASSERT_NE(sand, nullptr) << resources().LastError();
    EXPECT_EQ(resources().LoadTemplate("Items/Sand"), sand);
    EXPECT_EQ(sand->GetComponent<EveryKind>()->_int, 1);
    EXPECT_FALSE(sand->ActiveInHierarchy());  // a template is never live

    auto* settings = resources().Load<EveryKind::Settings>("Data/Settings");
    ASSERT_NE(settings, nullptr) << resources().LastError();
    EXPECT_EQ(resources().LoadAsset("Data/Settings"), settings);
    EXPECT_EQ(settings->_price, 25);
    // A reference inside an asset yields the very template that LoadTemplate returned, not a
    // second one.
    EXPECT_EQ(settings->_template.Get(), sand);
    EXPECT_EQ(settings->loadedCalls, 1);  // OnLoaded once, after its fields were read
    EXPECT_EQ(settings->Type()->Name(), "Settings");
    // Another engine has its own resources.
    Engine other;
    other.GetResources().SetRoot(files.Path() / "resources");
    EXPECT_NE(other.GetResources().LoadTemplate("Items/Sand"), sand);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootOrAreNotPlainAreRefused) {
    // A valid template, so the refusals below come from its place alone and not from its content.
    files.Write("secret.json", R"({"objects": [{"name": "Secret"}]})");
    // "up/secret" has no ".." in it and leaves the root only once the link is followed, so
    // checking the text of the path is not enough.
    std::filesystem::create_directory_symlink(files.Path(), files.Path() / "resources" / "up");
    struct Refused {
        const char* path;
        const char* reason;
    };
    const std::string absolute = (files.Path() / "secret").string();
    // "Items/../../secret" goes down one folder and up two, which ends beside the root. `absolute`
    // is a named string because the table keeps just its c_str() pointer.
    const Refused cases[] = {
        {"../secret", "leaves the resource folder"},
        {"Items/../../secret", "leaves the resource folder"},
        {absolute.c_str(), "got an absolute one"},
        {"up/secret", "leaves the resource folder (through a link)"},
        {"", "got an empty one"},
        {"Items//Sand", "expected a plain path"},
        {"./Items/Sand", "expected a plain path"},
        {"Items\\Sand", "expected a plain path"},
        {"Items/Gravel", "no such file"},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.path);
        EXPECT_EQ(resources().LoadTemplate(refused.path), nullptr);
        // Read before LoadAsset runs, since that call can set an error of its own.
        EXPECT_NE(resources().LastError().find(refused.reason), std::string::npos) << resources().LastError();
        EXPECT_EQ(resources().LoadAsset(refused.path), nullptr);
    }
}

TEST_F(ResourcesTest, AFailureIsLoggedOnceAndRemembered) {
    files.Write("resources/Bad.json",
                R"({"objects": [{"name": "Bad", "components": [{"type": "EveryKind", "_int": "x"}]}]})");
    // The history is reached through static calls and not through this test's engine, so lines
    // from earlier work have to go before counting.
    Platform::Log::ClearHistory();
    EXPECT_EQ(resources().LoadTemplate("Bad"), nullptr);
    EXPECT_EQ(resources().LoadTemplate("Bad"), nullptr);
    const std::string& log = Platform::Log::History();
    EXPECT_NE(resources().LastError().find("Bad.json: /objects/0/components/0/_int: expected an integer"),
              std::string::npos)
        << resources().LastError();
    // Two requests, one line: the second gets its null from the remembered failure.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// References in a ring are allowed, unlike a template that places itself: pointing needs no copy.
// Loading Ping loads Pong, which asks for Ping while Ping is still being read, so it must get that
// same unfinished object instead of starting another load.
TEST_F(ResourcesTest, TemplatesMayReferToEachOther) {
    files.Write(
        "resources/Ping.json",
        R"({"objects": [{"name": "Ping", "components": [{"type": "EveryKind", "_object": {"template": "Pong"}}]}]})");
    files.Write(
        "resources/Pong.json",
        R"({"objects": [{"name": "Pong", "components": [{"type": "EveryKind", "_object": {"template": "Ping"}}]}]})");
    GameObject* ping = resources().LoadTemplate("Ping");
    ASSERT_NE(ping, nullptr) << resources().LastError();
    GameObject* pong = resources().LoadTemplate("Pong");
    EXPECT_EQ(ping->GetComponent<EveryKind>()->_object.Get(), pong);
    EXPECT_EQ(pong->GetComponent<EveryKind>()->_object.Get(), ping);
}

TEST_F(ResourcesTest, AFailedLoadDropsWhatItLoadedOnTheWay) {
    // The asset loads fine, then the template that needed it fails: the asset is not kept
    // pointing into the dropped template, and asking for it again loads it afresh.
    files.Write("resources/Data/Own.json", R"({"type": "Settings", "_template": {"template": "Shelf"}})");
    // `_settings` makes the asset load while Shelf is being read, and `_transform` names an object
    // that does not exist, so Shelf fails although its asset was fine.
    files.Write("resources/Shelf.json", R"({"objects": [{"name": "Shelf", "components": [{"type": "EveryKind",
        "_settings": {"asset": "Data/Own"}, "_transform": "Missing"}]}]})");
    // The counter is static and can already hold loads from other tests in the process, so only
    // differences mean anything.
    const int loadsBefore = EveryKind::Settings::loadsEver;
    EXPECT_EQ(resources().LoadTemplate("Shelf"), nullptr);
    EXPECT_NE(resources().LastError().find("Shelf.json: /objects/0/components/0/_transform: no object at \"Missing\""),
              std::string::npos)
        << resources().LastError();
    EXPECT_EQ(EveryKind::Settings::loadsEver, loadsBefore + 1);
    EXPECT_EQ(resources().LoadAsset("Data/Own"), nullptr);  // it needs the broken template
    EXPECT_NE(resources().LastError().find("Shelf.json"), std::string::npos) << resources().LastError();
    // The count has not moved: this attempt ended with Shelf's failure and did not count as a
    // load.
    EXPECT_EQ(EveryKind::Settings::loadsEver, loadsBefore + 1);
}

}  // namespace
