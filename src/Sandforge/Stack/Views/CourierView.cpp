/*
 * Fills the courier's order bubble with a counter text and a product picture. SetSprite maps the
 * product to an index into `_sprites`, and the picture is fitted again after start, enabling, a
 * visibility change or a new order. Missing interface parts are skipped.
 */
#include "Sandforge/Stack/Views/CourierView.h"

#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Stack/Views/CounterText.h"

namespace Sandforge {

namespace {

/// The picture index of each ordered product; -1 for types that have none.
int SpriteIndex(ProductType type) {
    // These numbers are positions in `_sprites`, so the cases and the scene's picture list must
    // keep the same order.
    switch (type) {
        case ProductType::Emerald: return 0;
        case ProductType::Ring: return 1;
        case ProductType::RingEmerald: return 2;
        case ProductType::Ruby: return 3;
        case ProductType::Tiara: return 4;
        case ProductType::TiaraRuby: return 5;
        default: return -1;
    }
}

}  // namespace

void CourierView::Describe(Platform::TypeBuilder<CourierView>& b) {
    b.Field("_text", &CourierView::_text);
    b.Field("product_i", &CourierView::product_i);
    b.Field("_sprites", &CourierView::_sprites);
}

void CourierView::Start() {
    Init();
    FitPicture();
}

void CourierView::OnEnable() { FitPicture(); }

void CourierView::RefreshValue(int currentValue, int maxValue) {
    // The temporary CounterText owns the characters and lives until the end of this statement, so
    // the view stays valid during the call.
    if (Platform::Text* text = _text.Get()) text->SetText(CounterText(currentValue, maxValue).View());
}

void CourierView::HideOrShowUI(bool value) {
    if (Platform::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(value);
    FitPicture();
}

void CourierView::SetSprite(ProductType productType) {
    // Tiara gives 4 and so needs at least five pictures; a product without one gives -1 and fails
    // the range check below.
    const int index = SpriteIndex(productType);
    Platform::Image* picture = product_i.Get();
    // A scene with fewer than six pictures keeps the last one rather than reading past the list.
    if (picture != nullptr && index >= 0 && static_cast<std::size_t>(index) < _sprites.size()) {
        picture->SetSprite(_sprites[static_cast<std::size_t>(index)]);
    }
    FitPicture();
}

void CourierView::FitPicture() {
    // Called after each sprite change, because the native size belongs to the picture now shown.
    if (Platform::Image* picture = product_i.Get()) picture->SetNativeSize();
}

}  // namespace Sandforge
