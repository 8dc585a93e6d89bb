/*
 * Writes a pile's counts into a text label, with or without the maximum as `_showMax` says.
 */
#include "Sandforge/Stack/Views/StackableView.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Stack/Views/CounterText.h"

namespace Sandforge {

void StackableView::Describe(Platform::TypeBuilder<StackableView>& b) {
    b.Field("_text", &StackableView::_text).Field("_showMax", &StackableView::_showMax);
}

void StackableView::RefreshValue(int currentValue, int maxValue) {
    Platform::Text* text = _text.Get();
    if (text == nullptr) return;
    // For 3 of 10 the label reads "3/10" or just "3"; the temporary buffer behind the view lasts
    // until SetText returns.
    text->SetText(_showMax ? CounterText(currentValue, maxValue).View() : CounterText(currentValue).View());
}

}  // namespace Sandforge
