// Scene files: every field kind loads, dumps and loads back the same; references resolve
// to the objects, transforms, components, templates and assets they name; malformed
// files are refused with one line that locates the problem.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "EveryKind.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneDumper.h"
#include "Platform/Scene/SceneLoader.h"
#include "SceneFileTest.h"

namespace {

using nlohmann::json;
using Platform::Engine;
using Platform::GameObject;
using Platform::SceneLoader;

// The EveryKind sits on Lid and not on the root, so a reference into this template needs a `path`
// to reach it.
constexpr const char* kLid = R"({"objects": [{"name": "Box", "children": [
    {"name": "Lid", "components": [{"type": "EveryKind", "_int": 7}]}]}]})";
// An asset file is one object: its type, then its fields, with no "objects" list. Its `_template`
// makes loading it load Things/Box too.
constexpr const char* kSettings = R"({"type": "Settings", "_price": 25, "_template": {"template": "Things/Box"}})";

// One object holding every kind, written the ways level designers write them.
constexpr const char* kEveryKindScene = R"({
  "$schema": "../resources/scene.schema.json",
  "objects": [
    {"name": "A", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [{"type": "EveryKind", "_baseValue": -4, "_int": 42, "_float": 0.1, "_double": 0.125,
        "_bool": true, "_string": "sand \"dust\"", "_gem": 2, "_vec2": [1.5, -2], "_vec3": [0.3, 0, 7],
        "_color": [1, 0.5, 0.25, 0.75], "_rotation": {"quat": [0, 1, 0, 0]},
        "_curve": [[0, 0], [1, 2, 0.5, -0.5]], "_ints": [3, 1, 2],
        "_items": [{"count": 2, "gem": "Money", "spot": "A/Child"}, {}],
        "_item": {"count": 9, "spot": null},
        "_object": "B", "_transform": "A/Child", "_peer": "B#EveryKind",
        "_peers": ["A", "B#EveryKind:1", {"template": "Things/Box", "path": "Lid"}, null],
        "_settings": {"asset": "Data/Settings"}}],
     "children": [{"name": "Child", "active": false, "position": [0, 0, 1]}]},
    {"name": "B", "components": [{"type": "EveryKind", "enabled": false}, {"type": "Marker"}, {"type": "EveryKind"}]}
  ]})";

/// Replaces the components of `object` and its children with what `dump` wrote for them.
void ComponentsFromDump(json& object, const std::string& parent, const json& dump) {
    // Children recurse with their parent's full path, so A gives "A" and its child "A/Child", the
    // form the dump uses.
    const std::string path = (parent.empty() ? "" : parent + "/") + object["name"].get<std::string>();
    const auto dumped = std::find_if(dump["objects"].begin(), dump["objects"].end(),
                                     [&](const json& o) { return o["path"] == path; });
    // A fatal assertion returns from this call only. That is enough to keep the end iterator from
    // being dereferenced; the caller carries on with its next object.
    ASSERT_NE(dumped, dump["objects"].end()) << path;
    json components = json::array();
    for (const json& component : (*dumped)["components"]) {
        // The dump keeps `type` and `enabled` beside `fields`; a scene file has all of them in one
        // object, so they are merged here.
        json written = component["fields"];
        written["type"] = component["type"];
        written["enabled"] = component["enabled"];
        components.push_back(written);
    }
    // Replaced even when the list is empty. Name, layer, transform and active flag stay as the
    // original text has them.
    object["components"] = components;
    if (object.contains("children")) {
        for (json& child : object["children"]) ComponentsFromDump(child, path, dump);
    }
}

class SceneLoaderTest : public SceneFileTest {
protected:
    SceneLoaderTest() : SceneFileTest("test.json") {}

    void SetUp() override {
        files.Write("Things/Box.json", kLid);
        files.Write("Data/Settings.json", kSettings);
        engine.GetResources().SetRoot(files.Path());
    }
};

// The first half checks values after loading; the second feeds the dumped components to a fresh
// engine and compares the two dumps. That comparison also reaches dumped fields that have no check
// of their own.
TEST_F(SceneLoaderTest, EveryFieldKindLoadsDumpsAndLoadsBackTheSame) {
    ASSERT_TRUE(Load(kEveryKindScene)) << error;
    const EveryKind& a = Kind("A");
    EXPECT_EQ(a._baseValue, -4);
    EXPECT_EQ(a._int, 42);
    EXPECT_EQ(a._float, 0.1f);
    // The file gives the number 2 and the dump gives the name, so the round trip exercises both
    // spellings of an enumeration.
    EXPECT_EQ(a._gem, EveryKind::Gem::Emerald);
    EXPECT_EQ(a._string, "sand \"dust\"");
    EXPECT_EQ(a._curve.Keys().size(), 2u);
    EXPECT_EQ(a._items.at(0).gem, EveryKind::Gem::Money);
    // The file's order is [w, x, y, z], the same as this constructor's: w is 0 and x is 1, half a
    // turn about x.
    EXPECT_EQ(a._rotation, glm::quat(0, 1, 0, 0));

    const json first = Platform::SceneDumper::Dump(engine);
    const json& fields = first["objects"][0]["components"][0]["fields"];
    EXPECT_EQ(fields["_float"], 0.1);  // the shortest decimal of the float, not 0.10000000149
    EXPECT_EQ(fields["_gem"], "Emerald");
    EXPECT_EQ(fields["_peer"], "B#EveryKind");
    // The dump spells references out: "A" becomes "A#EveryKind" and "Lid" becomes "Lid#EveryKind".
    // The index is written for B's second EveryKind and left out for a first one. An empty
    // reference stays as null, so the list keeps its length of four.
    EXPECT_EQ(
        fields["_peers"],
        json::parse(R"(["A#EveryKind", "B#EveryKind:1", {"template": "Things/Box", "path": "Lid#EveryKind"}, null])"));
    EXPECT_EQ(fields["_settings"], json::parse(R"({"asset": "Data/Settings"})"));
    // A key written as [time, value] loads with both tangents 0 and is dumped in the long form.
    EXPECT_EQ(fields["_curve"], json::parse("[[0, 0, 0, 0], [1, 2, 0.5, -0.5]]"));

    json rewritten = json::parse(kEveryKindScene);
    for (json& object : rewritten["objects"]) ComponentsFromDump(object, "", first);
    // A second engine with its own resources, so nothing loaded for the first one can fill in for
    // what the dump lacks. It shares the type registry.
    Engine again{types};
    again.GetResources().SetRoot(files.Path());
    std::string secondError;
    auto reloaded = SceneLoader::LoadText(again.GetResources(), rewritten.dump(), "dumped.json", &secondError);
    ASSERT_NE(reloaded, nullptr) << secondError;
    // The dump is taken from an engine, so the reloaded scene has to go live there before it can
    // be compared.
    again.ReplaceActiveScene(std::move(reloaded));
    EXPECT_EQ(Platform::SceneDumper::Dump(again)["objects"], first["objects"]);
}

TEST_F(SceneLoaderTest, ReferencesPointAtTheObjectsTransformsComponentsAndResourcesTheyName) {
    ASSERT_TRUE(Load(kEveryKindScene)) << error;
    const EveryKind& a = Kind("A");
    GameObject& b = *engine.ActiveScene().Find("B");
    EXPECT_EQ(a._object.Get(), &b);
    EXPECT_EQ(a._transform.Get(), &engine.ActiveScene().Find("A/Child")->GetTransform());
    EXPECT_EQ(a._items.at(0).spot.Get(), a._transform.Get());
    EXPECT_EQ(a._peer.Get(), &Kind("B", 0));
    ASSERT_EQ(a._peers.size(), 4u);
    EXPECT_EQ(a._peers[0].Get(), &a);  // a plain path takes the object's component of the field's type
    // B holds an EveryKind, a Marker and an EveryKind. The index counts components of the named
    // type only, so ":1" is B's third component.
    EXPECT_EQ(a._peers[1].Get(), &Kind("B", 1));
    GameObject* box = engine.GetResources().LoadTemplate("Things/Box");
    ASSERT_NE(box, nullptr);
    // A template reference points into the template itself and makes no copy, so its address
    // equals that of the component reached through LoadTemplate.
    EXPECT_EQ(a._peers[2].Get(), box->GetTransform().GetChild(0)->gameObject().GetComponent<EveryKind>());
    EXPECT_EQ(a._peers[3].Get(), nullptr);
    ASSERT_NE(a._settings, nullptr);
    EXPECT_EQ(a._settings, engine.GetResources().Load<EveryKind::Settings>("Data/Settings"));
    EXPECT_EQ(a._settings->_template.Get(), box);
}

TEST_F(SceneLoaderTest, NothingWakesUntilTheSceneGoesLiveAndThenAsTheFileSays) {
    // Load would make the scene live at once; the loader is called directly to look at the scene
    // before that.
    auto scene = SceneLoader::LoadText(engine.GetResources(), kEveryKindScene, "test.json", &error);
    ASSERT_NE(scene, nullptr) << error;
    // Still valid after the move below, which hands over ownership of the scene and leaves its
    // objects where they are.
    EveryKind& a = *scene->Find("A")->GetComponent<EveryKind>();
    EXPECT_EQ(a.awakeCalls, 0);
    engine.ReplaceActiveScene(std::move(scene));
    EXPECT_EQ(a.awakeCalls, 1);
    // The check above shows that Awake ran once; this one shows that the file's fields were in
    // place by then.
    EXPECT_EQ(a.intAtAwake, 42);
    EXPECT_FALSE(Kind("B", 0).Enabled());
    EXPECT_FALSE(engine.ActiveScene().Find("A/Child")->ActiveSelf());
    EXPECT_EQ(engine.ActiveScene().Find("A")->Layer(), 3);
    // The template's own component never wakes: templates are only copied.
    EXPECT_EQ(engine.GetResources()
                  .LoadTemplate("Things/Box")
                  ->GetTransform()
                  .GetChild(0)
                  ->gameObject()
                  .GetComponent<EveryKind>()
                  ->awakeCalls,
              0);
}

TEST_F(SceneLoaderTest, TheDumpShowsPathsFlagsWorldPositionsAndValuesOfBothScenes) {
    ASSERT_TRUE(Load(kEveryKindScene)) << error;
    Kind("A").counter = 5;
    // This object is marked to outlive the loaded scene, and the dump has to list it together with
    // the objects from the file.
    engine.ActiveScene().CreateObject("Kept").KeepAcrossScenes();
    engine.Step(0.05);
    const json dump = Platform::SceneDumper::Dump(engine);
    EXPECT_DOUBLE_EQ(dump["gameSeconds"].get<double>(), 0.05);
    const json& objects = dump["objects"];
    // A, A/Child, B and Kept, in that order; the inactive child is listed too. The fixed indices
    // below depend on it.
    ASSERT_EQ(objects.size(), 4u);
    const json& a = objects[0];
    EXPECT_EQ(a["layer"], 3);
    EXPECT_EQ(a["position"], json::parse("[1, 2, 3]"));
    EXPECT_EQ(a["components"][0]["type"], "EveryKind");
    // `values` holds run-time state apart from `fields`: 5 was set by this test, and 84 is twice
    // the 42 in `_int`.
    EXPECT_EQ(a["components"][0]["values"], json::parse(R"({"counter": 5, "twice": 84})"));
    const json& child = objects[1];
    EXPECT_EQ(child["path"], "A/Child");
    EXPECT_EQ(child["active"], false);
    EXPECT_EQ(child["activeInHierarchy"], false);
    // (0, 0, 1) under A: turned 90 degrees about y and scaled by 2.
    EXPECT_NEAR(child["position"][0].get<double>(), 3.0, 1e-5);
    // Scaling gives (0, 0, 2), the turn takes that to (2, 0, 0), and A's position (1, 2, 3) makes
    // it (3, 2, 3). Without the turn the result would be (1, 2, 5). The comparison allows a small
    // error because the turn is computed in floating point.
    EXPECT_NEAR(child["position"][2].get<double>(), 3.0, 1e-5);
    EXPECT_EQ(objects[2]["components"][0]["enabled"], false);
    EXPECT_EQ(objects[3]["path"], "Kept");
}

struct BadFile {
    const char* what;
    std::string text;
    std::string expected;  // a part of the one-line message
};

/// `count` copies of `element`, separated by commas.
std::string Repeated(const std::string& element, int count) {
    // The first element is in place before the loop, so separators only go between elements; a
    // count below 1 still gives one.
    std::string list = element;
    for (int i = 1; i < count; ++i) list += ", " + element;
    return list;
}

// `fields` goes straight after a comma, so it must hold at least one member. Errors in it are
// located under /objects/0/components/0. B has no components, which the case of a `_peer` that
// finds no EveryKind relies on.
std::string WithKind(const std::string& fields) {
    return R"({"objects": [{"name": "A", "components": [{"type": "EveryKind", )" + fields + R"(}]}, {"name": "B"}]})";
}

TEST_F(SceneLoaderTest, MalformedFilesAreRefusedWithOneLineThatLocatesTheProblem) {
    // This file and the next are read only through references from the cases, so their errors
    // carry their own file names instead of test.json.
    files.Write("Broken.json", R"({"objects": [{"name": "R", "components": [{"type": "EveryKind", "_nope": 1}]}]})");
    files.Write("Two.json", R"({"objects": [{"name": "R"}, {"name": "S"}]})");
    // 70 levels are over the limit of 64 by themselves, whatever the nesting around them.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    const BadFile cases[] = {
        {"syntax", R"({"objects": [{"name": "A",, }]})", "test.json: /objects/0: parse error at line 1, column"},
        {"trailing text", R"({"objects": []} x)", "test.json: /: parse error at line 1, column"},
        {"duplicate key", R"({"objects": [{"name": "A", "name": "B"}]})", "/objects/0/name: duplicate key \"name\""},
        {"too deep", WithKind("\"_ints\": " + deep), "nested deeper than 64 levels"},
        {"not an object", "[]", "test.json: /: expected an object {\"objects\": [...]}"},
        {"no objects", "{}", "/: expected the key \"objects\""},
        {"unknown top key", R"({"objects": [], "object": []})", "/object: unknown key \"object\""},
        {"no name", R"({"objects": [{"layer": 1}]})", "/objects/0: expected the key \"name\""},
        {"separator in a name", R"({"objects": [{"name": "A/B"}]})", "/objects/0/name: expected a name without '/'"},
        {"unknown object key", R"({"objects": [{"name": "A", "rotaton": [0, 0, 0]}]})",
         "/objects/0/rotaton: unknown key"},
        {"layer", R"({"objects": [{"name": "A", "layer": 32}]})",
         "/objects/0/layer: expected a layer number from 0 to 31"},
        {"children", R"({"objects": [{"name": "A", "children": {}}]})", "/objects/0/children: expected an array"},
        {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "/objects/0/components/0/type: unknown component type \"Nope\""},
        {"abstract component", R"({"objects": [{"name": "A", "components": [{"type": "EveryKindBase"}]}]})",
         "/objects/0/components/0/type: expected a concrete component type, EveryKindBase is abstract"},
        {"record as component", R"({"objects": [{"name": "A", "components": [{"type": "Item"}]}]})",
         "expected a component type, Item is not one"},
        {"unknown field", WithKind(R"("_prise": 1)"),
         "/objects/0/components/0/_prise: unknown field \"_prise\" of EveryKind"},
        {"enabled", WithKind(R"("enabled": "no")"), "/objects/0/components/0/enabled: expected true or false"},
        {"int as text", WithKind(R"("_int": "5")"), "/objects/0/components/0/_int: expected an integer, got a string"},
        {"int with a fraction", WithKind(R"("_int": 2.5)"), "/_int: expected an integer, got 2.5"},
        {"int too big", WithKind(R"("_int": 3000000000)"), "/_int: expected an integer from -2147483648 to 2147483647"},
        {"float too big", WithKind(R"("_float": 1e300)"), "/_float: expected a number within the range of a float"},
        {"bool", WithKind(R"("_bool": 1)"), "/_bool: expected true or false, got 1"},
        {"string", WithKind(R"("_string": null)"), "/_string: expected a string, got null"},
        {"enum name", WithKind(R"("_gem": "Saphire")"),
         "/_gem: expected a Gem (Ruby, Emerald, Money) or its number, got \"Saphire\""},
        {"enum number", WithKind(R"("_gem": 3)"), "/_gem: expected a Gem (Ruby, Emerald, Money) or its number, got 3"},
        {"vector size", WithKind(R"("_vec3": [1, 2])"), "/_vec3: expected [x, y, z], got an array"},
        {"vector element", WithKind(R"("_vec2": [1, "2"])"), "/_vec2/1: expected a number, got a string"},
        {"colour", WithKind(R"("_color": "red")"), "/_color: expected [r, g, b, a]"},
        {"zero quaternion", WithKind(R"("_rotation": {"quat": [0, 0, 0, 0]})"),
         "/_rotation/quat: expected a quaternion of non-zero length"},
        {"rotation form", WithKind(R"("_rotation": {"euler": [0, 0, 0]})"),
         "/_rotation: expected [x, y, z] in degrees or {\"quat\": [w, x, y, z]}"},
        {"curve key", WithKind(R"("_curve": [[0, 1, 2]])"),
         "/_curve/0: expected [time, value] or [time, value, inTangent, outTangent]"},
        {"array", WithKind(R"("_ints": 3)"), "/_ints: expected an array, got 3"},
        {"array element", WithKind(R"("_ints": [1, true])"), "/_ints/1: expected an integer, got true"},
        {"record field", WithKind(R"("_item": {"cnt": 1})"),
         "/_item/cnt: unknown field \"cnt\" of Item (its fields: count, gem, spot)"},
        {"record in an array", WithKind(R"("_items": [{}, {"gem": "X"}])"), "/_items/1/gem: expected a Gem"},
        {"dangling reference", WithKind(R"("_object": "Nowhere")"),
         "/_object: no object at \"Nowhere\": the scene has no object \"Nowhere\""},
        {"dangling child", WithKind(R"("_transform": "A/Lid")"),
         "/_transform: no object at \"A/Lid\": \"A\" has no object \"Lid\""},
        {"dangling in a record", WithKind(R"("_item": {"spot": "C"})"),
         "/objects/0/components/0/_item/spot: no object at \"C\""},
        {"empty path", WithKind(R"("_object": "")"), "/_object: expected an object path, got an empty one"},
        {"ambiguous path",
         R"({"objects": [{"name": "A", "components": [{"type": "EveryKind", "_object": "B"}]}, {"name": "B"}, {"name": "B"}]})",
         "/objects/0/components/0/_object: ambiguous path \"B\": the scene has 2 objects named \"B\""},
        {"no such component", WithKind(R"("_peer": "B")"), "/_peer: \"B\" has no EveryKind"},
        {"wrong component",
         R"({"objects": [{"name": "A", "components": [{"type": "EveryKind", "_peer": "A#Marker"}, {"type": "Marker"}]}]})",
         "/_peer: \"A#Marker\" is a Marker, expected a EveryKind"},
        {"component index", WithKind(R"("_peer": "A#EveryKind:1")"),
         "/_peer: \"A#EveryKind:1\": the object has 1 EveryKind component"},
        {"bad index", WithKind(R"("_peer": "A#EveryKind:x")"),
         "/_peer: expected a component index (0, 1, ...) after ':'"},
        {"unknown type in a path", WithKind(R"("_peer": "A#NoSuchType")"),
         "/_peer: unknown component type \"NoSuchType\""},
        {"component on an object field", WithKind(R"("_object": "A#EveryKind")"),
         "/_object: expected the path of an object (no \"#Type\" part)"},
        {"reference shape", WithKind(R"("_object": 5)"), "/_object: expected a reference"},
        {"template shape", WithKind(R"("_object": {"tmpl": "Things/Box"})"), "/_object: expected a reference"},
        {"template outside", WithKind(R"("_object": {"template": "../secret"})"),
         "/_object: template \"../secret\": leaves the resource folder"},
        {"template missing", WithKind(R"("_object": {"template": "Things/Crate"})"),
         "/_object: template \"Things/Crate\": no such file"},
        {"template path", WithKind(R"("_object": {"template": "Things/Box", "path": "Lud"})"),
         "/_object: no object at \"Lud\": the template's root has no object \"Lud\""},
        {"template with two roots", WithKind(R"("_object": {"template": "Two"})"),
         "Two.json: /objects: expected exactly one object, the template's root; got 2"},
        {"broken template", WithKind(R"("_object": {"template": "Broken"})"),
         "Broken.json: /objects/0/components/0/_nope: unknown field \"_nope\" of EveryKind"},
        {"asset as a path", WithKind(R"("_settings": "Data/Settings")"),
         "/_settings: expected {\"asset\": \"Data/Database\"} or null"},
        {"asset missing", WithKind(R"("_settings": {"asset": "Data/Nope"})"),
         "/_settings: asset \"Data/Nope\": no such file"},
        {"bound in a record", WithKind(R"("_items": [{"count": 100}])"),
         "/_items/0/count: expected an integer from 0 to 99, got 100"},
        {"bound beyond an int", WithKind(R"("_items": [{"count": -3000000000}])"),
         "/_items/0/count: expected an integer from 0 to 99, got -3000000000"},
        {"bound of a vector", WithKind(R"("_vec3": [0, 10.5, 0])"),
         "/_vec3/1: expected a number from -10 to 10, got 10.5"},
        {"bound of an element", WithKind(R"("_ints": [1, 10])"), "/_ints/1: expected an integer from 0 to 9, got 10"},
        {"bound in an override", R"({"objects": [{"name": "P", "place": "Things/Box",
            "overrides": [{"path": "Lid", "component": "EveryKind", "fields": {"_ints": [10]}}]}]})",
         "/objects/0/overrides/0/fields/_ints/0: expected an integer from 0 to 9, got 10"},
        {"placed copies in a file",
         "{\"objects\": [" + Repeated(R"({"name": "P", "place": "Things/Box"})", 2049) + "]}",
         "/objects/2048: expected at most 4096 objects in one file, placed copies included"},
        {"array length", WithKind(R"("_ints": [1, 2, 3, 4, 5])"), "/_ints: expected at most 4 elements, got 5"},
        {"curve length", WithKind("\"_curve\": [" + Repeated("[0, 0]", 1025) + "]"),
         "/_curve: expected at most 1024 elements, got 1025"},
        {"objects in a file", "{\"objects\": [" + Repeated(R"({"name": "A"})", 4097) + "]}",
         "/objects/4096: expected at most 4096 objects in one file"},
        {"components of an object",
         R"({"objects": [{"name": "A", "components": [)" + Repeated(R"({"type": "Marker"})", 65) + "]}]}",
         "/objects/0/components: expected at most 64 components, got 65"},
        {"control characters", R"({"objects": [{"name": "A", "bad\nkey": 1}]})",
         "/objects/0/bad\\u000akey: unknown key"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.what);
        error.clear();
        EXPECT_FALSE(Load(bad.text));
        EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
        // A line break taken over from a key or a parser message would show up here.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // The engine is shared by all the cases and Load replaces its scene only on success, so one
    // check at the end is enough.
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), 0);  // nothing went live
}

TEST_F(SceneLoaderTest, AHugeValueOrNameIsQuotedCutWithItsLength) {
    // 7 * 2^20 is the 7340032 in the expected text. It stays below the 8 MiB above which a file is
    // refused for its size, so the value itself is what gets reported.
    const std::string big(7u << 20, 'x');
    // 2^20 = 1048576. Located under "/objects/0/components/0/", which is 24 characters long, it
    // gives the 1048600 of the expected path.
    const std::string name(1u << 20, 'k');
    // Two-byte characters after one of one byte: the cut at byte 80 would split one.
    std::string accented = "a";
    // 100 two-byte characters and the leading "a" make 201 bytes but 101 characters, and the
    // message counts characters. 39 whole ones fit: 1 + 39 * 2 = 79 bytes, and one more would end
    // at byte 81, so the quote stops at 79.
    for (int i = 0; i < 100; ++i) accented += "\xc3\xa9";
    // Two cut lengths show here: a quoted value keeps up to 80 bytes, a location keeps 160, that
    // is 24 of the fixed part and 136 of the name.
    const BadFile cases[] = {
        {"an enumeration value", WithKind("\"_gem\": \"" + big + "\""),
         "got \"" + std::string(80, 'x') + "...\" (7340032 characters)"},
        {"a field name", WithKind("\"" + name + "\": 1"),
         "/objects/0/components/0/" + std::string(136, 'k') + "... (1048600 characters): unknown field \"" +
             std::string(80, 'k') + "...\" (1048576 characters) of EveryKind"},
        {"an unterminated string", "{\"objects\": [{\"name\": \"" + big, "parse error at line 1"},
        {"a name of wide characters", WithKind("\"_gem\": \"" + accented + "\""),
         "got \"" + accented.substr(0, 79) + "...\" (101 characters)"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.what);
        error.clear();
        EXPECT_FALSE(Load(bad.text));
        // The failure output is cut as well, since a message that was not shortened could run to
        // megabytes.
        EXPECT_NE(error.find(bad.expected), std::string::npos) << error.substr(0, 1000);
        // The search alone would pass if the full text followed somewhere else in the message; the
        // length rules that out.
        EXPECT_LT(error.size(), 600u) << error.substr(0, 1000);
    }
}

TEST_F(SceneLoaderTest, AMissingOrOversizedFileIsRefusedWithItsName) {
    EXPECT_EQ(SceneLoader::LoadFile(engine.GetResources(), files.Path() / "none.json", &error), nullptr);
    EXPECT_NE(error.find("none.json: /: no such file"), std::string::npos) << error;
    // Blanks alone are not a scene either; getting the size message and not a parse error shows
    // that the size is checked first. 9 MiB is over the limit of 8.
    const auto big = files.Write("big.json", std::string(9u << 20, ' '));
    EXPECT_EQ(SceneLoader::LoadFile(engine.GetResources(), big, &error), nullptr);
    EXPECT_NE(error.find("big.json: /: larger than 8 MiB"), std::string::npos) << error;
}

}  // namespace
