// A canvas's flat widget list: its objects parents first with their widget components,
// nested canvases left to themselves, and rebuilt exactly when the canvas's own subtree
// gains or loses an object or a component.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"

namespace {

using Platform::Canvas;
using Platform::GameObject;

// Fixture tree: Canvas holds Panel, Label and Nested; Button sits under Panel, InNested under
// Nested, and Elsewhere is a root of its own. The member initialisers create the objects before
// the constructor body runs, so the body can attach components to a finished tree.
class CanvasWidgetsTest : public ::testing::Test {
protected:
    CanvasWidgetsTest() {
        canvasObject.AddComponent<Canvas>();
        panel.AddComponent<Platform::UIRect>();
        panel.AddComponent<Platform::Image>();
        button.AddComponent<Platform::UIRect>();
        button.AddComponent<Platform::Button>();
        button.AddComponent<Platform::Text>();
        label.AddComponent<Platform::Text3D>();
        nested.AddComponent<Canvas>();
    }
    const Canvas& TheCanvas() { return *canvasObject.GetComponent<Canvas>(); }
    // Reduces the list to its object pointers, so one comparison checks both membership and order.
    std::vector<const GameObject*> Objects() {
        std::vector<const GameObject*> objects;
        for (const Platform::CanvasWidget& widget : TheCanvas().Widgets()) objects.push_back(widget.object);
        return objects;
    }

    // Declaration order matters: each reference below is initialised from the ones above it, so
    // the engine comes first and a parent stands before its children.
    Platform::Engine engine;
    Platform::Scene& scene = engine.ActiveScene();
    GameObject& canvasObject = scene.CreateObject("Canvas");
    GameObject& panel = scene.CreateObject("Panel", &canvasObject);
    GameObject& button = scene.CreateObject("Button", &panel);
    GameObject& label = scene.CreateObject("Label", &canvasObject);
    GameObject& nested = scene.CreateObject("Nested", &canvasObject);
    GameObject& inNested = scene.CreateObject("InNested", &nested);
    GameObject& elsewhere = scene.CreateObject("Elsewhere");
};

TEST_F(CanvasWidgetsTest, ListsTheObjectsParentsFirstWithTheirWidgets) {
    // The order is depth first: the button, a child of the panel, comes before the label, which is
    // the panel's sibling.
    EXPECT_EQ(Objects(), (std::vector<const GameObject*>{&canvasObject, &panel, &button, &label}))
        << "a nested canvas and what is below it are left out";
    // The indices follow that order: 0 the canvas, 1 the panel, 2 the button, 3 the label. A
    // component the object lacks shows as a null pointer.
    const auto widgets = TheCanvas().Widgets();
    EXPECT_EQ(widgets[0].rect, nullptr);
    EXPECT_EQ(widgets[1].image, panel.GetComponent<Platform::Image>());
    EXPECT_EQ(widgets[1].button, nullptr);
    EXPECT_EQ(widgets[2].rect, button.GetComponent<Platform::UIRect>());
    EXPECT_EQ(widgets[2].button, button.GetComponent<Platform::Button>());
    EXPECT_EQ(widgets[2].text, button.GetComponent<Platform::Text>());
    EXPECT_EQ(widgets[2].node, &button.GetTransform());
    EXPECT_EQ(widgets[3].text, nullptr) << "a 3D label is drawn as a label";
}

TEST_F(CanvasWidgetsTest, RebuildsOnlyWhenItsOwnSubtreeChangesShape) {
    // The array's address and the version are kept as witnesses: if both are unchanged later, the
    // same list is still in use.
    const Platform::CanvasWidget* built = TheCanvas().Widgets().data();
    const std::uint32_t version = canvasObject.GetTransform().StructureVersion();
    // Changes that keep the shape, and changes of another tree, leave the list alone.
    panel.SetActive(false);
    button.GetTransform().SetLocalPosition(glm::vec3(5.0f));
    elsewhere.AddComponent<Platform::UIRect>();
    scene.CreateObject("Child", &elsewhere);
    // A whole frame runs too, so the engine's own per-frame work must also leave the list alone.
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(canvasObject.GetTransform().StructureVersion(), version);
    EXPECT_EQ(TheCanvas().Widgets().data(), built);

    // The rows run in turn on one tree, each starting from the shape the last one left. Moving
    // Elsewhere under the button therefore brings the label back below the canvas, since the row
    // before hung it there. An empty `expected` means that just the version is checked.
    const struct {
        const char* change;
        std::function<void()> apply;
        std::vector<const GameObject*> expected;
    } cases[] = {
        {"an object added", [&] { scene.CreateObject("Added", &label); }, {}},
        {"a component added deep down",
         [&] {
             // The list is read straight after the change, with no frame between, so it must be up
             // to date on demand.
             button.AddComponent<Platform::Image>();
             EXPECT_EQ(TheCanvas().Widgets()[2].image, button.GetComponent<Platform::Image>());
         },
         {}},
        {"a child moved out",
         [&] { label.GetTransform().SetParent(&elsewhere.GetTransform()); },
         {&canvasObject, &panel, &button}},
        {"a child moved in", [&] { elsewhere.GetTransform().SetParent(&button.GetTransform()); }, {}},
        {"a nested canvas's content changed", [&] { scene.CreateObject("More", &inNested); }, {}},
        {"a child destroyed",
         [&] {
             // The panel takes the button and all that was moved under it along. Nested survives
             // but is not listed, which leaves the canvas object alone.
             engine.Destroy(panel);
             engine.Step(1.0 / 60.0);
         },
         {&canvasObject}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Taken afresh for each row, as the test asks for a different version and not for a
        // certain step. Content of the nested canvas changes it as well, although that content is
        // never listed.
        const std::uint32_t before = canvasObject.GetTransform().StructureVersion();
        c.apply();
        EXPECT_NE(canvasObject.GetTransform().StructureVersion(), before);
        if (!c.expected.empty()) {
            EXPECT_EQ(Objects(), c.expected);
        }
    }
}

}  // namespace
