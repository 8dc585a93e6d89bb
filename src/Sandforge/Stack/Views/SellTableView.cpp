/*
 * Switches a sell table's popup from the count of its pile, which Start subscribes to after Init.
 */
#include "Sandforge/Stack/Views/SellTableView.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void SellTableView::Describe(Platform::TypeBuilder<SellTableView>& b) { b.Field("_stack", &SellTableView::_stack); }

void SellTableView::Start() {
    Init();
    // Without a pile no watch is set, so no count change reaches the popup.
    if (Stackable* stack = _stack.Get()) {
        Lifetime().Add(
            GetWorld().Ticker().Observe(stack->CurrentCountStack, [this](int count) { EnableOrDisablePopup(count); }));
    }
}

void SellTableView::RefreshValue(int, int) { NotImplemented("RefreshValue"); }

void SellTableView::EnableOrDisablePopup(int value) {
    if (value == 0) SetCanvasEnabled(true);
    if (value >= 1) SetCanvasEnabled(false);
}

}  // namespace Sandforge
