/*
 * Writes a current and a maximum number, formatted by CounterText, into a 3D text; without a text
 * the call does nothing.
 */
#include "Sandforge/Factories/FactoryView.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/Views/CounterText.h"

namespace Sandforge {

void FactoryView::Describe(Platform::TypeBuilder<FactoryView>& b) { b.Field("_info_t", &FactoryView::_info_t); }

void FactoryView::RefreshText(int current, int max) {
    if (Platform::Text3D* text = _info_t.Get()) text->SetText(CounterText(current, max).View());
}

}  // namespace Sandforge
