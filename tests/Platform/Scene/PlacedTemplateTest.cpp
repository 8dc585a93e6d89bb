// Placed templates in scene files: a copy with its own name and settings, overridden
// fields on any of its components, added children, references from the file into the
// copy and from the copy's own template into itself; bad overrides are refused with
// one line that locates them.

#include <gtest/gtest.h>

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
using Platform::GameObject;
using Platform::SceneLoader;

// The root refers into its own tree; the lid has two EveryKinds, the second one switched off.
constexpr const char* kCrate = R"({"objects": [{"name": "Crate", "layer": 2, "scale": [2, 2, 2],
    "components": [{"type": "EveryKind", "_int": 1, "_string": "crate", "_peer": "Lid#EveryKind:1", "_transform": "Lid/Knob",
                    "_item": {"count": 3, "gem": "Money"}}],
    "children": [{"name": "Lid", "position": [0, 1, 0],
                  "components": [{"type": "EveryKind", "_int": 10}, {"type": "EveryKind", "_int": 20, "enabled": false}],
                  "children": [{"name": "Knob"}]}]}]})";

// Load resolves `place` through the engine's Resources, so the templates are on disk and the root
// is set before a test body runs. The paths used in the tests leave out the ".json" that the files
// here carry. Each test has its own fixture object, hence a fresh folder and engine.
class PlacedTemplateTest : public SceneFileTest {
protected:
    PlacedTemplateTest() : SceneFileTest("level.json") {}

    void SetUp() override {
        files.Write("Things/Crate.json", kCrate);
        // Placing this template would need a copy of itself, without end. The last case of the
        // refusal test asks for it; lying on disk it does not disturb the other tests, which do
        // not name it.
        files.Write("Things/Looped.json",
                    R"({"objects": [{"name": "L", "children": [{"name": "Again", "place": "Things/Looped"}]}]})");
        // C1's override names C2, which comes later in the same file, so references can only be
        // resolved once the whole tree exists. The path starts at the children of the template's
        // root: it says "C2/Lid", not "Crates/C2/Lid".
        files.Write("Things/Crates.json", R"({"objects": [{"name": "Crates", "children": [
            {"name": "C1", "place": "Things/Crate", "overrides": [{"component": "EveryKind", "fields": {"_peer": "C2/Lid#EveryKind"}}]},
            {"name": "C2", "place": "Things/Crate"}]}]})");
        engine.GetResources().SetRoot(files.Path());
    }
};

// Covers both ways to change a copy: settings beside `place` go to its root object, and
// `overrides` go to a component found by `path` (left out for the root) and by type with an
// optional index.
TEST_F(PlacedTemplateTest, TheCopyTakesItsOwnSettingsAndOverriddenFieldsOnTheRootAndADescendant) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Site", "children": [
        {"name": "Crate2", "place": "Things/Crate", "position": [5, 0, 1], "layer": 7, "active": true,
         "overrides": [{"component": "EveryKind", "fields": {"_int": 4, "_item": {"count": 8}}},
                       {"path": "Lid", "component": "EveryKind:1", "fields": {"_int": 21, "enabled": true}}]}]}]})"))
        << error;
    GameObject& copy = Object("Site/Crate2");
    EXPECT_EQ(copy.Layer(), 7);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(5, 0, 1));
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2, 2, 2));  // not given: the template's
    const EveryKind& root = Kind("Site/Crate2");
    EXPECT_EQ(root._int, 4);
    EXPECT_EQ(root._string, "crate");
    EXPECT_EQ(root._item.count, 8);
    EXPECT_EQ(root._item.gem, EveryKind::Gem::Money);  // a record keeps the members an override leaves out
    // The override names "EveryKind:1", so the first EveryKind on the lid keeps the template's 10.
    // Indices count from zero.
    EXPECT_EQ(Kind("Site/Crate2/Lid", 0)._int, 10);
    EXPECT_EQ(Kind("Site/Crate2/Lid", 1)._int, 21);
    // The template switches this component off; `enabled` among the override's `fields` switches
    // it back on in the copy.
    EXPECT_TRUE(Kind("Site/Crate2/Lid", 1).Enabled());
    // Copying, overriding and going live add up to a single Awake, so no step on the way may wake
    // the copy early.
    EXPECT_EQ(Kind("Site/Crate2/Lid", 1).awakeCalls, 1);

    // The template itself is untouched.
    GameObject* crate = engine.GetResources().LoadTemplate("Things/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name(), "Crate");
    // Still 1 although the copy has 4: had the override been written into the shared template,
    // later copies would start with it.
    EXPECT_EQ(crate->GetComponent<EveryKind>()->_int, 1);

    // The dump shows the copy's objects as any others, its references as paths in the level.
    const json dump = Platform::SceneDumper::Dump(engine);
    // The dump is a flat list with a parent ahead of its children: Site is 0, Site/Crate2 is 1,
    // its lid is 2. A change of that order shifts these fixed indices.
    const json& lid = dump["objects"][2];
    EXPECT_EQ(lid["path"], "Site/Crate2/Lid");
    EXPECT_EQ(lid["components"][1]["fields"]["_int"], 21);
    // The template file says "Lid#EveryKind:1", counted from the crate; the dump gives the same
    // target from the level's root.
    EXPECT_EQ(dump["objects"][1]["components"][0]["fields"]["_peer"], "Site/Crate2/Lid#EveryKind:1");
}

// Shelf stands before Crate2 in the file yet refers to the crate's lid and to the label added to
// it. That works only if objects, copies and added children all exist before references are looked
// up.
TEST_F(PlacedTemplateTest, ChildrenAreAddedUnderTheCopyOrAPathInsideItAndReferencesReachTheLevel) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Shelf", "components": [{"type": "EveryKind", "_peer": "Crate2/Lid#EveryKind:1", "_object": "Crate2/Label"}]},
        {"name": "Crate2", "place": "Things/Crate",
         "overrides": [{"component": "EveryKind", "fields": {"_object": "Shelf", "_peers": ["Shelf", "Crate2/Lid#EveryKind"]}},
                       {"path": "Lid/Knob", "children": [{"name": "Tag", "components": [{"type": "EveryKind", "_transform": "Crate2"}]}]}],
         "children": [{"name": "Label", "position": [0, 3, 0]},
                      {"name": "Inner", "place": "Things/Crate", "overrides": [{"component": "EveryKind", "fields": {"_int": 99}}]}]}]})"))
        << error;
    GameObject& copy = Object("Crate2");
    ASSERT_EQ(copy.GetTransform().ChildCount(), 3);  // Lid, then the added ones in order
    EXPECT_EQ(copy.GetTransform().GetChild(1)->gameObject().Name(), "Label");
    EXPECT_EQ(Kind("Crate2/Inner")._int, 99);
    // The outer crate and Inner each have a child called Lid. Inner's reference must find its own
    // one, so it is looked up from the copy's root and not from the enclosing crate.
    EXPECT_EQ(Kind("Crate2/Inner")._peer.Get(), &Kind("Crate2/Inner/Lid", 1));
    // "Crate2" is written in the level file, so it is looked up from the level's root, even though
    // the component holding it sits deep inside the copy.
    EXPECT_EQ(Kind("Crate2/Lid/Knob/Tag")._transform.Get(), &copy.GetTransform());

    const EveryKind& root = Kind("Crate2");
    EXPECT_EQ(root._object.Get(), &Object("Shelf"));
    ASSERT_EQ(root._peers.size(), 2u);
    EXPECT_EQ(root._peers[0].Get(), &Kind("Shelf"));
    // "#EveryKind" without an index means index 0, the first of the lid's two.
    EXPECT_EQ(root._peers[1].Get(), &Kind("Crate2/Lid", 0));
    EXPECT_EQ(Kind("Shelf")._peer.Get(), &Kind("Crate2/Lid", 1));
    EXPECT_EQ(Kind("Shelf")._object.Get(), &Object("Crate2/Label"));
}

TEST_F(PlacedTemplateTest, EachCopyKeepsItsTemplatesReferencesInsideItself) {
    // The crate is copied directly as A and B and again through Stack, so a reference that leaked
    // into the template or a sibling copy would show up as a wrong address.
    ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "place": "Things/Crate"}, {"name": "B", "place": "Things/Crate"},
                                     {"name": "Stack", "place": "Things/Crates"}]})"))
        << error;
    // Stack/C1 is left out because its `_peer` is overridden to point at its sibling; it is
    // checked after the loop.
    for (const char* path : {"A", "B", "Stack/C2"}) {
        SCOPED_TRACE(path);
        const std::string at(path);
        EXPECT_EQ(Kind(path)._peer.Get(), &Kind((at + "/Lid").c_str(), 1));
        EXPECT_EQ(Kind(path)._transform.Get(), &Object((at + "/Lid/Knob").c_str()).GetTransform());
    }
    // A template that places another keeps its own overrides' references inside each of its copies.
    EXPECT_EQ(Kind("Stack/C1")._peer.Get(), &Kind("Stack/C2/Lid", 0));
}

struct BadPlacement {
    const char* what;
    const char* entry;     // the placed object, as the level's first object
    const char* expected;  // a part of the one-line message
};

TEST_F(PlacedTemplateTest, BadPlacementsAreRefusedWithOneLineThatLocatesThem) {
    // The expected text locates the problem by keys and array positions:
    // "/objects/0/overrides/0/path" is in the first override of the first object. In the dangling
    // reference, "Lid" is refused because an override's references start at the level's root,
    // where only C exists; "C/Lid" would name the crate's lid. In the component index case the lid
    // has two EveryKinds, so 0 and 1 exist and 2 does not. The last message names
    // Things/Looped.json, the file that holds the refused `place`, instead of the level.
    const BadPlacement cases[] = {
        {"unknown template", R"({"name": "C", "place": "Things/Chest"})",
         "level.json: /objects/0/place: template \"Things/Chest\": no such file"},
        {"template outside", R"({"name": "C", "place": "../Crate"})",
         "/objects/0/place: template \"../Crate\": leaves the resource folder"},
        {"place not a path", R"({"name": "C", "place": 3})",
         "/objects/0/place: expected the resource path of a template"},
        {"no name", R"({"place": "Things/Crate"})", "/objects/0: expected the key \"name\""},
        {"components on a copy", R"({"name": "C", "place": "Things/Crate", "components": []})",
         "/objects/0/components: unknown key \"components\" (a placed template has name, place,"},
        {"overrides not an array", R"({"name": "C", "place": "Things/Crate", "overrides": {}})",
         "/objects/0/overrides: expected an array of overrides"},
        {"override not an object", R"({"name": "C", "place": "Things/Crate", "overrides": [1]})",
         "/objects/0/overrides/0: expected an object"},
        {"unknown override key",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"component": "EveryKind", "field": {}}]})",
         "/objects/0/overrides/0/field: unknown key \"field\""},
        {"nothing to do", R"({"name": "C", "place": "Things/Crate", "overrides": [{"path": "Lid"}]})",
         "/objects/0/overrides/0: expected \"component\" and \"fields\", or \"children\""},
        {"fields without a component",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"fields": {"_int": 1}}]})",
         "/objects/0/overrides/0: expected the key \"component\""},
        {"unknown path",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"path": "Lid/Handle", "component": "EveryKind", "fields": {}}]})",
         "/objects/0/overrides/0/path: no object at \"Lid/Handle\": \"Lid\" has no object \"Handle\""},
        {"unknown component",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"component": "Crane", "fields": {}}]})",
         "/objects/0/overrides/0/component: unknown component type \"Crane\""},
        {"component not on the object",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"component": "Marker", "fields": {}}]})",
         "/objects/0/overrides/0/component: \"Marker\": the object has 0 Marker components"},
        {"component index",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"path": "Lid", "component": "EveryKind:2", "fields": {}}]})",
         "/objects/0/overrides/0/component: \"EveryKind:2\": the object has 2 EveryKind components"},
        {"unknown field",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"component": "EveryKind", "fields": {"_count": 4}}]})",
         "/objects/0/overrides/0/fields/_count: unknown field \"_count\" of EveryKind"},
        {"wrong kind of value",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"path": "Lid", "component": "EveryKind:1", "fields": {"_int": "4"}}]})",
         "/objects/0/overrides/0/fields/_int: expected an integer, got a string"},
        {"type among the fields",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"component": "EveryKind", "fields": {"type": "Marker"}}]})",
         "/objects/0/overrides/0/fields/type: unknown field \"type\""},
        {"enabled",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"component": "EveryKind", "fields": {"enabled": 0}}]})",
         "/objects/0/overrides/0/fields/enabled: expected true or false"},
        {"dangling reference",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"component": "EveryKind", "fields": {"_object": "Lid"}}]})",
         "/objects/0/overrides/0/fields/_object: no object at \"Lid\": the scene has no object \"Lid\""},
        {"bad added child",
         R"({"name": "C", "place": "Things/Crate", "overrides": [{"path": "Lid", "children": [{"name": "X", "layer": 40}]}]})",
         "/objects/0/overrides/0/children/0/layer: expected a layer number"},
        {"bad setting", R"({"name": "C", "place": "Things/Crate", "position": [1, 2]})",
         "/objects/0/position: expected [x, y, z]"},
        {"template places itself", R"({"name": "C", "place": "Things/Looped"})",
         "Things/Looped.json: /objects/0/children/0/place: expected a template that is not being loaded: "
         "\"Things/Looped\" places itself"},
    };
    for (const BadPlacement& bad : cases) {
        SCOPED_TRACE(bad.what);
        // The cases share one string, so text left from the case before must not satisfy the
        // search below.
        error.clear();
        EXPECT_FALSE(Load(std::string(R"({"objects": [)") + bad.entry + "]}"));
        EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), 0);  // nothing went live
}

}  // namespace
