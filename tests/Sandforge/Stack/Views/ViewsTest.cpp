// The in-world views of piles and stations: the counter over a pile, the sell-table and
// crafting popups, the courier's order bubble and the backpack model.

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Stack/Views/BackpackView.h"
#include "Sandforge/Stack/Views/CounterText.h"
#include "Sandforge/Stack/Views/CourierView.h"
#include "Sandforge/Stack/Views/CraftTableView.h"
#include "Sandforge/Stack/Views/SellTableView.h"
#include "Sandforge/Stack/Views/StackableView.h"
#include "Sandforge/Stack/Views/TableView.h"
#include "Sandforge/StackFixture.h"

namespace SandforgeTest {
namespace {

using Sandforge::ProductType;

// Checks what the views display by changing piles, or calling the views directly, and then reading
// the label, picture, canvas switch or model scale. View() builds a view on its own canvas in a
// chosen starting state, so a test can begin with the wrong one and see it corrected. Views that
// watch a pile need their references set first and a frame to notice a change. Fill() and Take()
// supply the changes, and Shown() reads whether the canvas is enabled.
class ViewsTest : public StackFixture {
protected:
    /// A view of kind T on its own object with a world-space canvas (switched as `shown`).
    template <class T>
    T& View(const std::string& name, bool shown) {
        Platform::GameObject& object = Object(name);
        auto& canvas = *object.AddComponent<Platform::Canvas>();
        canvas.SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
        // Set before the view is added, so the view meets this state from its start and any later
        // difference is its own doing.
        canvas.SetEnabled(shown);
        T& view = *object.AddComponent<T>();
        SetField(view, "_canvas", Platform::Ref<Platform::Canvas>(&canvas));
        return view;
    }
    static bool Shown(const Sandforge::Viewable& view) { return view.Canvas()->Enabled(); }
    // Takes the top item without checking for an empty pile, so a test has to fill the pile first.
    void Take(Sandforge::Stackable& pile) { pile.RemoveObject(pile.GetProduct(), false); }
};

TEST(CounterTextTest, PlainDecimalsWithoutSeparators) {
    EXPECT_EQ(Sandforge::CounterText(4, 12).View(), "4/12");
    EXPECT_EQ(Sandforge::CounterText(0, 0).View(), "0/0");
    EXPECT_EQ(Sandforge::CounterText(-1, 10).View(), "-1/10");
    // The longest text two ints can give, 11 + 1 + 11 = 23 characters. INT_MIN also has no
    // positive counterpart in an int, so simply negating it before printing would overflow.
    EXPECT_EQ(Sandforge::CounterText(INT_MIN, INT_MIN).View(), "-2147483648/-2147483648");
    EXPECT_EQ(Sandforge::CounterText(1250).View(), "1250");
    EXPECT_EQ(Sandforge::CounterText(INT_MAX).View(), "2147483647");
}

TEST_F(ViewsTest, APileCounterFollowsBothCounts) {
    auto& view = View<Sandforge::StackableView>("Counter", true);
    auto& label = *view.gameObject().AddComponent<Platform::Text>();
    SetField(view, "_text", Platform::Ref<Platform::Text>(&label));
    auto& pile = Pile<Sandforge::VerticalStackPlace>("Pile", 12);
    // The pile holds the reference to its view, the reverse of the popups below, which hold
    // references to their piles.
    SetField(pile, "_view", Platform::Ref<Sandforge::Viewable>(&view));
    Frames(1);
    EXPECT_EQ(label.GetText(), "0/12");
    Fill(pile, 4, ProductType::Emerald);
    EXPECT_EQ(label.GetText(), "4/12");
    pile.MaxCountStack = 20;
    // No item moved here; the new capacity alone has to reach the label.
    Frames(1);
    EXPECT_EQ(label.GetText(), "4/20");
    EXPECT_EQ(view.Canvas()->WorldCamera(), nullptr) << "no camera in this world";

    // Over a pile that takes any number (the cash desk's) the count stands alone.
    SetField(view, "_showMax", false);
    // The fifth item makes the label refresh, so the changed switch takes effect: plain 5 in place
    // of 5/20.
    Fill(pile, 1, ProductType::Emerald);
    EXPECT_EQ(label.GetText(), "5");
}

TEST_F(ViewsTest, TheSellPopupShowsExactlyWhileThePileIsEmpty) {
    auto& pile = Pile<Sandforge::VerticalStackPlace>("Sell", 8);
    auto& view = View<Sandforge::SellTableView>("Popup", false);
    SetField(view, "_stack", Platform::Ref<Sandforge::Stackable>(&pile));
    Frames(1);
    EXPECT_TRUE(Shown(view)) << "the first check corrects the scene's state";
    Fill(pile, 1, ProductType::Ring);
    EXPECT_FALSE(Shown(view));
    // A second item is added so that the first Take() still leaves one: the popup must stay hidden
    // at 1 and return at 0.
    Fill(pile, 1, ProductType::Ring);
    Take(pile);
    Frames(1);
    EXPECT_FALSE(Shown(view));
    Take(pile);
    Frames(1);
    EXPECT_TRUE(Shown(view));
    // The popup is showing at this point, so treating -1 as a pile that is not empty would hide
    // it.
    view.EnableOrDisablePopup(-1);
    EXPECT_TRUE(Shown(view)) << "a negative count changes nothing";
}

TEST_F(ViewsTest, TheCraftPopupShowsOnlyWhileBothInputsAreEmpty) {
    struct Case {
        int first, second;
        bool shown;
    };
    for (const Case c : {Case{0, 0, true}, Case{0, 2, false}, Case{3, 0, false}, Case{1, 1, false}}) {
        // Each pair of counts is tried from a hidden and from a shown canvas, so a popup that
        // merely kept its state would fail one of the two.
        for (const bool before : {false, true}) {
            auto& view = View<Sandforge::CraftTableView>("Popup", before);
            // Called directly with the counts; no piles are assigned and no frame runs, so the
            // rule is tested apart from the watching of piles.
            view.EnableOrDisablePopup(c.first, c.second);
            EXPECT_EQ(Shown(view), c.shown) << c.first << " and " << c.second << ", shown before: " << before;
        }
    }
}

TEST_F(ViewsTest, TheCraftPopupWatchesBothPiles) {
    auto& first = Pile<Sandforge::VerticalStackPlace>("Ring", 4);
    auto& second = Pile<Sandforge::VerticalStackPlace>("Emerald", 4);
    auto& view = View<Sandforge::CraftTableView>("Popup", false);
    SetField(view, "_stackCraft_0", Platform::Ref<Sandforge::Stackable>(&first));
    SetField(view, "_stackCraft_1", Platform::Ref<Sandforge::Stackable>(&second));
    Frames(1);
    EXPECT_TRUE(Shown(view));
    // The first pile stays empty throughout, so the popup can react only if it watches the second
    // one as well.
    Fill(second, 1, ProductType::Emerald);
    EXPECT_FALSE(Shown(view)) << "a change of the second pile alone";
    Take(second);
    Frames(1);
    EXPECT_TRUE(Shown(view));
}

TEST_F(ViewsTest, ViewsWithoutCountsRefuseToBeAPilesView) {
    // These views have no counts to show, so the call must throw and not pass silently. The order
    // bubble further down does accept it.
    EXPECT_THROW(View<Sandforge::TableView>("Sign", true).RefreshValue(1, 2), std::logic_error);
    EXPECT_THROW(View<Sandforge::SellTableView>("Sell", true).RefreshValue(1, 2), std::logic_error);
    EXPECT_THROW(View<Sandforge::CraftTableView>("Craft", true).RefreshValue(1, 2), std::logic_error);
}

TEST_F(ViewsTest, TheOrderBubbleShowsTheOrderedProduct) {
    auto& view = View<Sandforge::CourierView>("Bubble", false);
    auto& picture = *view.gameObject().AddComponent<Platform::Image>();
    auto& label = *view.gameObject().AddComponent<Platform::Text>();
    SetField(view, "product_i", Platform::Ref<Platform::Image>(&picture));
    SetField(view, "_text", Platform::Ref<Platform::Text>(&label));
    // The pictures form a plain list, so their order decides which product gets which one: Tiara
    // must find the fifth entry and RingEmerald the third.
    SetField(view, "_sprites",
             std::vector<std::string>{"emerald", "ring", "ringEmerald", "ruby", "tiara", "tiaraRuby"});
    Frames(1);

    view.SetSprite(ProductType::Tiara);
    view.HideOrShowUI(true);
    EXPECT_EQ(picture.Sprite(), "tiara");
    EXPECT_TRUE(Shown(view));
    EXPECT_TRUE(picture.UsesNativeSize());
    view.SetSprite(ProductType::Sand);
    EXPECT_EQ(picture.Sprite(), "tiara") << "a type without a picture keeps the last one";
    view.SetSprite(ProductType::RingEmerald);
    EXPECT_EQ(picture.Sprite(), "ringEmerald");
    // The bubble's label takes counts directly, with no pile behind it.
    view.RefreshValue(2, 5);
    EXPECT_EQ(label.GetText(), "2/5");
    view.HideOrShowUI(false);
    EXPECT_FALSE(Shown(view));
}

TEST_F(ViewsTest, TheBackpackModelEasesItsHeightToTheFilledShare) {
    auto& pile = Pile<Sandforge::VerticalStackPlace>("Backpack", 10);
    Platform::GameObject& model = Object("Model");
    // Width and depth start at 2 and 3 so that the checks for 1 below prove the view sets them
    // itself. Height starts at 0, matching an empty pile.
    model.GetTransform().SetLocalScale(glm::vec3(2.0f, 0.0f, 3.0f));
    auto& view = *model.AddComponent<Sandforge::BackpackView>();
    SetField(view, "_stackable", Platform::Ref<Sandforge::Stackable>(&pile));
    Frames(1);

    // Five of ten items make a filled share of 0.5, the height the model has to ease towards.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(pile.PutObject(&Item(ProductType::Sand)));
    Frames(2);
    // Two frames in, the height must have left 0 but still be far from 0.5, which rules out a jump
    // straight to the target.
    const glm::vec3 early = model.GetTransform().LocalScale();
    EXPECT_EQ(early.x, 1.0f);
    EXPECT_EQ(early.z, 1.0f);
    EXPECT_GT(early.y, 0.0f);
    EXPECT_LT(early.y, 0.1f);
    RunFor(0.15);
    EXPECT_NEAR(model.GetTransform().LocalScale().y, 0.25f, 0.03f) << "halfway through 0.3 s";
    // Together with the time already run this exceeds the 0.3 second ease, so the height has
    // stopped changing when it is read.
    RunFor(0.3);
    EXPECT_NEAR(model.GetTransform().LocalScale().y, 0.5f, 0.03f) << "within a frame of the target";
    EXPECT_LT(model.GetTransform().LocalScale().y, 0.5f) << "no final write: the last eased value stays";

    // Four items remain after the Take() below, so the share would be 4 / 0. The view has to treat
    // a capacity of 0 as empty and not divide by it.
    pile.MaxCountStack = 0;
    Take(pile);
    RunFor(0.5);
    EXPECT_NEAR(model.GetTransform().LocalScale().y, 0.0f, 0.05f) << "an empty capacity shows empty";
}

}  // namespace
}  // namespace SandforgeTest
