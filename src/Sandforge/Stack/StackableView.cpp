/*
 * Turns a pile's current and maximum count into label text; a refresh does nothing while the text
 * reference is empty.
 */
#include "Sandforge/Stack/StackableView.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/CounterText.h"

namespace Sandforge {

void StackableView::Describe(Platform::TypeBuilder<StackableView>& b) {
    b.Field("_text", &StackableView::_text);
}

void StackableView::RefreshValue(int currentValue, int maxValue) {
    if (Platform::Text* text = _text.Get()) text->SetText(CounterText(currentValue, maxValue).View());
}

}  // namespace Sandforge
