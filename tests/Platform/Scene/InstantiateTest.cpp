// Instantiate: a complete copy of an object tree whose references into the original
// point into the copy, woken at once in the live scene.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EveryKind.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/Instantiate.h"
#include "Platform/Scene/Resources.h"
#include "TempDir.h"
#include "TestTypes.h"

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::Instantiate;
using SandforgeTest::TempDir;

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reference paths in the crate start at the root of its tree, not at the object that holds
        // them: the lid's "_peer": "" means the crate, and "Lid/Hinge" is the crate's grandchild.
        // A part after "#" picks a component by type.
        files.Write("Data/Settings.json", R"({"type": "Settings", "_price": 3})");
        // Root references into its own tree, to a child's component, and out to an asset.
        files.Write(
            "Crate.json",
            R"({"objects": [{"name": "Crate", "layer": 4, "scale": [2, 2, 2], "components": [{"type": "EveryKind",
              "_int": 11, "_object": "", "_transform": "Lid", "_peer": "Lid#EveryKind", "_peers": ["", "Lid"],
              "_items": [{"spot": "Lid/Hinge"}], "_settings": {"asset": "Data/Settings"}, "_curve": [[0, 1]]}],
            "children": [{"name": "Lid", "position": [0, 1, 0], "components": [{"type": "EveryKind", "enabled": false, "_peer": ""}],
              "children": [{"name": "Hinge", "active": false}]}]}]})");
        // The root comes first because template and asset names, such as "Crate" and
        // "Data/Settings", are given relative to it and without ".json".
        engine.GetResources().SetRoot(files.Path());
        crate = engine.GetResources().LoadTemplate("Crate");
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // crate without a check.
        ASSERT_NE(crate, nullptr) << engine.GetResources().LastError();
    }

    TempDir files;
    // Declared before engine because members are constructed in this order and the engine is built
    // from the registry.
    Platform::TypeRegistry types = SandforgeTest::EngineTypesWith({RegisterEveryKind});
    Engine engine{types};
    GameObject* crate = nullptr;
};

TEST_F(InstantiateTest, ReferencesIntoTheOriginalPointIntoTheCopy) {
    // glm::quat takes w first, so this is no rotation.
    GameObject& copy = Instantiate(*crate, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(&copy, crate);
    GameObject& lid = copy.GetTransform().GetChild(0)->gameObject();
    GameObject& hinge = lid.GetTransform().GetChild(0)->gameObject();
    const EveryKind& root = *copy.GetComponent<EveryKind>();
    const EveryKind& lidKind = *lid.GetComponent<EveryKind>();
    // Addresses are compared because an object in the template has the same contents as its copy,
    // and only the address tells them apart.
    EXPECT_EQ(root._object.Get(), &copy);
    EXPECT_EQ(root._transform.Get(), &lid.GetTransform());
    EXPECT_EQ(root._peer.Get(), &lidKind);
    ASSERT_EQ(root._peers.size(), 2u);
    EXPECT_EQ(root._peers[0].Get(), &root);
    EXPECT_EQ(root._peers[1].Get(), &lidKind);
    EXPECT_EQ(root._items.at(0).spot.Get(), &hinge.GetTransform());
    // The lid points up at the root while the root points down at the lid, so remapping has to
    // work in both directions.
    EXPECT_EQ(lidKind._peer.Get(), &root);
    // What lies outside the tree is shared.
    EXPECT_EQ(root._settings, engine.GetResources().LoadAsset("Data/Settings"));
    // Everything else is copied.
    EXPECT_EQ(root._int, 11);
    EXPECT_EQ(root._curve.Keys().size(), 1u);
    EXPECT_EQ(copy.Layer(), 4);
    EXPECT_EQ(copy.Name(), "Crate");
    // Disabled and inactive states belong to the copy as well; neither keeps GetComponent or
    // GetChild from finding its target here.
    EXPECT_FALSE(lidKind.Enabled());
    EXPECT_FALSE(hinge.ActiveSelf());
    EXPECT_EQ(&copy.GetScene(), &engine.ActiveScene());
    // The template is untouched.
    EXPECT_EQ(crate->GetComponent<EveryKind>()->_peer.Get(),
              crate->GetTransform().GetChild(0)->gameObject().GetComponent<EveryKind>());
}

TEST_F(InstantiateTest, TheCopyWakesAtOnceWithItsFieldsAlreadySet) {
    GameObject& copy = Instantiate(*crate, nullptr);
    const EveryKind& root = *copy.GetComponent<EveryKind>();
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(root.awakeCalls, 1);
    // 11 is the value from Crate.json; 0 would mean that Awake ran before the fields were copied,
    // and -1 that it did not run.
    EXPECT_EQ(root.intAtAwake, 11);
    EXPECT_EQ(crate->GetComponent<EveryKind>()->awakeCalls, 0);

    // The copy takes over the inactive state, so its Awake is held back. The change stays within
    // this test, since each test gets a new fixture with its own engine and template.
    crate->SetActive(false);
    GameObject& asleep = Instantiate(*crate, nullptr);
    EXPECT_FALSE(asleep.ActiveSelf());
    EXPECT_EQ(asleep.GetComponent<EveryKind>()->awakeCalls, 0);
}

TEST_F(InstantiateTest, PlacesTheCopyInTheWorldOrKeepsItsLocalTransform) {
    GameObject& parent = engine.ActiveScene().CreateObject("Parent");
    parent.GetTransform().SetPosition(glm::vec3(10, 0, 0));
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    // Position and rotation are world values even with a parent: under a parent at x = 10, world x
    // = 1 needs a local x of -9.
    GameObject& placed = Instantiate(*crate, glm::vec3(1, 2, 3), turned, &parent.GetTransform());
    EXPECT_EQ(placed.Parent(), &parent);
    EXPECT_NEAR(glm::distance(placed.GetTransform().Position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // The dot product of two equal unit quaternions is 1.
    EXPECT_NEAR(glm::dot(placed.GetTransform().Rotation(), turned), 1.0f, 1e-5f);

    // Without a position the template's local transform is kept, so local (0, 0, 0) ends up at the
    // parent's (10, 0, 0).
    GameObject& local = Instantiate(*crate, &parent.GetTransform());
    EXPECT_EQ(local.GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(local.GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_EQ(local.GetTransform().Position(), glm::vec3(10, 0, 0));
}

TEST_F(InstantiateTest, ACopyUnderTheOriginalDoesNotCopyItself) {
    GameObject& live = Instantiate(*crate, nullptr);
    // The new parent lies inside the tree being copied, so a walk that also visited new children
    // would meet its own output under the lid.
    GameObject& inner = Instantiate(live, &live.GetTransform().GetChild(0)->gameObject().GetTransform());
    EXPECT_EQ(inner.GetTransform().ChildCount(), 1);              // the copied lid only
    EXPECT_EQ(live.GetTransform().GetChild(0)->ChildCount(), 2);  // the hinge and the copy
}

TEST_F(InstantiateTest, AComponentWithoutARegisteredTypeIsLeftOutWithAnError) {
    // Left out of the registry on purpose; EveryKind beside it shows that one unknown type does
    // not stop the rest from being copied.
    struct Unregistered : Platform::Component {};
    GameObject& original = engine.ActiveScene().CreateObject("Mixed");
    original.AddComponent<Unregistered>();
    original.AddComponent<EveryKind>()->_int = 5;
    // Cleared after the original is built, so that a mention of "Mixed" can only come from
    // Instantiate.
    Platform::Log::ClearHistory();
    GameObject& copy = Instantiate(original, nullptr);
    ASSERT_EQ(copy.Components().size(), 1u);
    EXPECT_EQ(copy.GetComponent<EveryKind>()->_int, 5);
    EXPECT_NE(Platform::Log::History().find("Mixed"), std::string::npos) << Platform::Log::History();
}

}  // namespace
