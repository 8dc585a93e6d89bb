/*
 * Switches a crafting station's popup according to its two input piles. Start sets one watch on
 * each pile, and either watch passes both counts to EnableOrDisablePopup.
 */
#include "Sandforge/Stack/Views/CraftTableView.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void CraftTableView::Describe(Platform::TypeBuilder<CraftTableView>& b) {
    b.Field("_stackCraft_0", &CraftTableView::_stackCraft_0);
    b.Field("_stackCraft_1", &CraftTableView::_stackCraft_1);
}

void CraftTableView::Start() {
    Init();
    if (Stackable* first = _stackCraft_0.Get()) Watch(*first, _stackCraft_1);
    if (Stackable* second = _stackCraft_1.Get()) Watch(*second, _stackCraft_0);
}

void CraftTableView::Watch(Stackable& watched, const Platform::Ref<Stackable>& other) {
    // `other` is captured by reference, so it must outlive the watch; Start passes this
    // component's own fields.
    Lifetime().Add(GetWorld().Ticker().Observe(watched.CurrentCountStack, [this, &other](int count) {
        const Stackable* pile = other.Get();
        // A missing second pile counts as 0, which leaves the decision to the watched one.
        EnableOrDisablePopup(count, pile != nullptr ? pile->CurrentCountStack.Value() : 0);
    }));
}

void CraftTableView::RefreshValue(int, int) { NotImplemented("RefreshValue"); }

void CraftTableView::EnableOrDisablePopup(int value, int value1) {
    if (value == 0 || value1 == 0) SetCanvasEnabled(true);
    // This test must come last: with counts 0 and 3 the line above shows the popup and this one
    // hides it again.
    if (value > 0 || value1 > 0) SetCanvasEnabled(false);
}

}  // namespace Sandforge
