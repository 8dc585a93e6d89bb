#include "Sandforge/UI/UIProgressView.h"

#include "Platform/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/CounterText.h"

namespace Sandforge {

void UIProgressView::Describe(Platform::TypeBuilder<UIProgressView>& b) {
    b.Field("_money_t", &UIProgressView::_money_t);
    b.Field("_backpack_t", &UIProgressView::_backpack_t);
    b.Field("_hands_t", &UIProgressView::_hands_t);
    b.Field("_backpack_i", &UIProgressView::_backpack_i);
    b.Field("_hands_i", &UIProgressView::_hands_i);
    b.Field("_forTime", &UIProgressView::_forTime);
}

void UIProgressView::RefreshBackpackValue(int current, int max) {
    RefreshValue(_backpack_i.Get(), _backpack_t.Get(), current, max);
}

void UIProgressView::RefreshHandValue(int current, int max) {
    RefreshValue(_hands_i.Get(), _hands_t.Get(), current, max);
}

void UIProgressView::RefreshValue(Platform::Image* image, Platform::Text* text, int current, int max) {
    if (text != nullptr) text->SetText(CounterText(current, max).View());
    if (image != nullptr) {
        // An empty capacity shows an empty bar rather than dividing by zero.
        const float target = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
        GetEngine().Ticker().StartRoutine(FillAmount(image, target), &gameObject());
    }
}

void UIProgressView::RefreshMoney(int value) {
    if (Platform::Text* text = _money_t.Get()) text->SetText(CounterText(value).View());
}

Platform::Routine UIProgressView::FillAmount(Platform::Image* targetImage, float target) {
    const Platform::Ref<Platform::Image> image(targetImage);
    const Platform::Time& time = GetEngine().GetTime();
    const float start = targetImage->FillAmount();
    double elapsed = 0.0;
    while (!Platform::Time::Reached(elapsed, _forTime)) {
        if (!image) co_return;
        image->SetFillAmount(start + (target - start) * static_cast<float>(elapsed / _forTime));
        co_await Platform::NextFrame{};
        elapsed += time.DeltaTime();
    }
    if (image) image->SetFillAmount(target);
}

}  // namespace Sandforge
