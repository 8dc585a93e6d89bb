// The executable with level files: a malformed level or template stops it with status 3
// and one line before anything starts; a good one runs and dumps its scene; --schema
// prints the schema whose committed copy level files point at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "EveryKind.h"
#include "GameRun.h"
#include "Platform/Scene/SceneSchema.h"
#include "Platform/Scene/TypeRegistry.h"
#include "TestTypes.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

TEST(LevelFileTest, AMalformedLevelExitsWithStatus3AndOneLineStartingNothing) {
    const TempDir files;
    const auto level = files.Write("bad.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    // Kept inside the temporary directory and not created here, so its absence after the run shows
    // that the game did not get as far as saving.
    const auto save = files.Path() / "save.db";
    const RunResult run = RunGame("--headless --seconds 1 --report - --level " + Quoted(level) + " --save " +
                                  Quoted(save));
    EXPECT_EQ(run.status, 3);
    // Counts line ends, so the message must also finish with one: text without it would count as
    // 0.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The position is a JSON pointer with indices from 0: the type of the first component of the
    // first object.
    EXPECT_NE(run.err.find("bad.json: /objects/0/components/0/type: unknown component type \"Nope\""),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;  // no report: nothing ran
    EXPECT_FALSE(std::filesystem::exists(save));
}

TEST(LevelFileTest, ABadOverrideOfAPlacedTemplateExitsWithStatus3AndOneLine) {
    const TempDir files;
    // The override is wrong only in its field name. The error has to point at the override in the
    // level file, where the mistake can be corrected, and not into the template.
    const auto level = files.Write("placed.json", R"({"objects": [{"name": "Grain", "place": "Items/Sand",
        "overrides": [{"path": "Visual", "component": "MeshRenderer", "fields": {"colour": [1, 0, 0, 1]}}]}]})");
    const RunResult run = RunGame("--headless --seconds 1 --report - --level " + Quoted(level) + " --save " +
                                  Quoted(files.Path() / "save.db"));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(
        run.err.find("placed.json: /objects/0/overrides/0/fields/colour: unknown field \"colour\" of MeshRenderer"),
        std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(LevelFileTest, SizesBeyondTheirBoundExitWithStatus3NamingTheBound) {
    struct Case {
        const char* type;
        const char* field;
        // Held as json so that integers, fractions and arrays can share one table.
        json value;
        const char* expected;
    };
    // The values have the right JSON type and break only the bound. 2147483647 is the largest
    // 32-bit int and 3e38 still fits a float, so it is the range check that must catch them, not a
    // failed conversion. 0.001 tests a lower bound. For an array the pointer goes on to the
    // element, as in "/size/0".
    const Case cases[] = {
        {"PoolInScene", "_size", 2147483647, "/_size: expected an integer from 0 to 1000, got 2147483647"},
        {"NavMeshSurface", "cellSize", 0.001, "/cellSize: expected a number from 0.1 to 10, got 0.001"},
        {"NavMeshSurface", "size", {3000, 3000}, "/size/0: expected a number from 0 to 200, got 3000"},
        {"BoxCollider", "size", {3e38, 1, 1}, "/size/0: expected a number from 0 to 1000, got 3e+38"},
        {"GameManager", "_timeScale", 1e30, "/_timeScale: expected a number from 0 to 100, got 1e+30"},
    };
    const TempDir files;
    for (const Case& c : cases) {
        // Names the type and field in a failure message, since the cases share the same checks.
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        // In a json initialiser, a list made up of pairs that start with a string becomes an
        // object and other lists become arrays. The extra braces after "components" therefore make
        // an array with one object in it.
        const json object = {{"name", "A"}, {"components", {{{"type", c.type}, {c.field, c.value}}}}};
        const auto level = files.Write("level.json", json{{"objects", {object}}}.dump());
        const RunResult run = RunGame("--headless --seconds 1 --level " + Quoted(level) + " --save " +
                                      Quoted(files.Path() / "save.db"));
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Checked apart from the expected text, which starts only at the field name; together they
        // cover the whole pointer.
        EXPECT_NE(run.err.find("level.json: /objects/0/components/0/"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    }
}

TEST(LevelFileTest, TheDefaultLevelRunsAndDumpsItsScene) {
    const TempDir files;
    // No --level is given, so the game picks its own level. The dash sends the dump to standard
    // output.
    const RunResult run = RunGame("--headless --seconds 0.5 --dump - --save " + Quoted(files.Path() / "save.db"));
    ASSERT_EQ(run.status, 0) << run.err;
    json dump;
    // The whole output must be one JSON document; a stray log line in it would make the parse
    // throw.
    ASSERT_NO_THROW(dump = json::parse(run.out)) << run.out;
    // Half a second was asked for, and the game clock must agree to within 1e-9, whatever time the
    // run really took.
    EXPECT_NEAR(dump.at("gameSeconds").get<double>(), 0.5, 1e-9);
    const json& objects = dump.at("objects");
    const auto ground = std::find_if(objects.begin(), objects.end(),
                                     [](const json& o) { return o.at("path") == "Ground"; });
    // Must stop the test here, because the next check dereferences the iterator.
    ASSERT_NE(ground, objects.end()) << run.out;
    EXPECT_EQ(ground->at("activeInHierarchy"), true);
}

TEST(LevelFileTest, TheCommittedSchemaIsCurrent) {
    const RunResult run = RunGame("--schema");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string committed = ReadFile(SANDFORGE_SOURCE_DIR "/resources/scene.schema.json");
    // Parsed values are compared, so layout and the order of keys do not matter. Empty text would
    // make the parse throw; "null" instead gives an ordinary mismatch along with the hint on how
    // to regenerate the file.
    EXPECT_EQ(json::parse(run.out), json::parse(committed.empty() ? "null" : committed))
        << "resources/scene.schema.json is out of date: run scripts/schema";
}

TEST(LevelFileTest, TheSchemaDescribesEveryFieldKindAndEnumeration) {
    const json schema = Platform::SceneSchema::Build(SandforgeTest::EngineTypesWith({RegisterEveryKind}));
    const json& defs = schema.at("$defs");
    const json& kind = defs.at("component.EveryKind").at("properties");
    EXPECT_EQ(kind.at("_baseValue").at("type"), "integer");  // fields of the base too
    EXPECT_EQ(kind.at("_gem").at("$ref"), "#/$defs/enum.Gem");
    // An enum value may be written by name or by number, so both are listed. Arrays compare in
    // order: first the names as EnumInfoOf gives them, then their numbers.
    EXPECT_EQ(defs.at("enum.Gem").at("enum"), json::parse(R"(["Ruby", "Emerald", "Money", 0, 2, 9])"));
    EXPECT_EQ(kind.at("_items").at("items").at("$ref"), "#/$defs/record.Item");
    EXPECT_EQ(kind.at("_peer").at("$ref"), "#/$defs/reference");
    EXPECT_EQ(kind.at("_settings").at("$ref"), "#/$defs/assetRef");
    // Bounds show as minimum and maximum, array lengths as maxItems.
    EXPECT_EQ(defs.at("record.Item").at("properties").at("count"),
              json::parse(R"({"type": "integer", "minimum": 0, "maximum": 99})"));
    // The bounds sit in the second entry of allOf and apply to each number of the vector. They
    // come from Range(-10, 10) in EveryKind::Describe.
    EXPECT_EQ(kind.at("_vec3").at("allOf").at(1).at("items"),
              json::parse(R"({"type": "number", "minimum": -10.0, "maximum": 10.0})"));
    // MaxCount(4) limits the array itself, while Range(0, 9) limits its elements, so the two
    // appear at different levels.
    EXPECT_EQ(kind.at("_ints").at("maxItems"), 4);
    EXPECT_EQ(kind.at("_ints").at("items").at("maximum"), 9);
    const json& creatable = defs.at("component").at("properties").at("type").at("enum");
    EXPECT_NE(std::find(creatable.begin(), creatable.end(), "EveryKind"), creatable.end());
    EXPECT_EQ(std::find(creatable.begin(), creatable.end(), "EveryKindBase"), creatable.end());  // abstract

    // Placed templates: an object with "place" is checked as one, and each override's fields
    // by the component type it names, a base type included.
    EXPECT_EQ(defs.at("object").at("then").at("$ref"), "#/$defs/placedObject");
    EXPECT_EQ(defs.at("placedObject").at("properties").at("overrides").at("items").at("$ref"), "#/$defs/override");
    const json& cases = defs.at("override").at("allOf");
    for (const std::string type : {"EveryKind", "EveryKindBase"}) {
        // Accepts the type name alone or followed by a colon and digits, such as "EveryKind:1".
        // The closing $ keeps the pattern for EveryKind from matching "EveryKindBase" too.
        const std::string pattern = "^" + type + "(:[0-9]+)?$";
        // at() throws when a key is missing, so each case visited before the match must have this
        // if/component/pattern shape.
        const auto named = std::find_if(cases.begin(), cases.end(), [&](const json& c) {
            return c.at("if").at("properties").at("component").at("pattern") == pattern;
        });
        ASSERT_NE(named, cases.end()) << type;
        // EveryKindBase cannot be created from a scene file, yet an override may name it, so it
        // needs a component definition of its own.
        EXPECT_EQ(named->at("then").at("properties").at("fields").at("$ref"), "#/$defs/component." + type);
    }
}

}  // namespace
}  // namespace SandforgeTest
