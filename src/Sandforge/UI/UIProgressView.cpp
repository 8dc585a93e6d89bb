/*
 * Shows stack counts as text at once and lets the bars and the money counter catch up over the
 * following frames. The refresh methods start routines on the frame ticker, passing this object
 * along. Money keeps one count running, which follows targetMoney_ as it changes, and one punch,
 * which is replaced on each change; a bar gets a fresh routine per refresh.
 */
#include "Sandforge/UI/UIProgressView.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Time.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Stack/Views/CounterText.h"

namespace Sandforge {

void UIProgressView::Describe(Platform::TypeBuilder<UIProgressView>& b) {
    b.Field("_money_t", &UIProgressView::_money_t);
    b.Field("_backpack_t", &UIProgressView::_backpack_t);
    b.Field("_hands_t", &UIProgressView::_hands_t);
    b.Field("_backpack_i", &UIProgressView::_backpack_i);
    b.Field("_hands_i", &UIProgressView::_hands_i);
    b.Field("_forTime", &UIProgressView::_forTime);
    b.Field("_countTime", &UIProgressView::_countTime);
    b.Field("_money_panel", &UIProgressView::_money_panel);
    b.Field("_punchScale", &UIProgressView::_punchScale).Range(0.5, 3);
    b.Field("_punchTime", &UIProgressView::_punchTime);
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
        // A count of 5 out of 20 fills the bar to 0.25.
        GetWorld().Ticker().StartRoutine(FillAmount(image, target), &gameObject());
    }
}

void UIProgressView::ShowMoney(int value) {
    shownMoney_ = value;
    if (Platform::Text* text = _money_t.Get()) text->SetText(CounterText(value).View());
}

void UIProgressView::RefreshMoney(int value) {
    targetMoney_ = value;
    if (!moneyShown_ || _countTime <= 0.0f) {
        moneyShown_ = true;
        ShowMoney(value);
        return;
    }
    // A count under way also sees the new target and stops there, since the target is stored
    // before this return.
    if (value == shownMoney_) return;
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    // A non-empty bag means a count is running, and that one picks up the new target itself.
    if (counting_.Count() == 0) counting_.Add(ticker.StartRoutine(CountMoney(), &gameObject()));
    if (_money_panel && _punchScale != 1.0f) {
        // The old punch goes first, so two do not write the panel's scale in turns.
        punching_.Clear();
        punching_.Add(ticker.StartRoutine(Punch(), &gameObject()));
    }
}

Platform::Routine UIProgressView::CountMoney() {
    const Platform::Time& time = GetWorld().GetTime();
    double from = shownMoney_;
    int to = targetMoney_;
    float elapsed = 0.0f;
    while (shownMoney_ != targetMoney_) {
        co_await Platform::NextFrame{};
        elapsed += time.DeltaTime();
        // A new value while counting: on from where the counter stands, in a whole count time.
        if (targetMoney_ != to) {
            // Starts from the number on screen, so the counter does not jump.
            from = shownMoney_;
            to = targetMoney_;
            elapsed = time.DeltaTime();
        }
        const double t = std::min(1.0, static_cast<double>(elapsed / _countTime));
        const double eased = 1.0 - (1.0 - t) * (1.0 - t);  // quick at first, settling on the value
        // Halfway in time from 100 to 200, eased is 0.75 and 175 shows. At full time the exact
        // target is written, which ends the loop; over a short distance rounding can get there
        // sooner.
        ShowMoney(t >= 1.0 ? to : static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * eased)));
    }
    // Empties the bag so that the next RefreshMoney can start a new count.
    counting_.Clear();
}

Platform::Routine UIProgressView::Punch() {
    const Platform::Time& time = GetWorld().GetTime();
    float elapsed = 0.0f;
    while (elapsed < _punchTime) {
        Platform::Transform* panel = _money_panel.Get();
        if (panel == nullptr) co_return;
        // Out to the punch at a third of the time, back to rest by its end.
        const float t = elapsed / _punchTime;
        // With a punch of 1.2, the scale is 1.2 at a third of the time and 1.1 at two thirds.
        const float swell = t < 1.0f / 3.0f ? t * 3.0f : 1.0f - (t - 1.0f / 3.0f) * 1.5f;
        panel->SetLocalScale(glm::vec3(1.0f + (_punchScale - 1.0f) * swell));
        co_await Platform::NextFrame{};
        elapsed += time.DeltaTime();
    }
    // Rest is set exactly, since the last frame in the loop falls short of it.
    if (Platform::Transform* panel = _money_panel.Get()) panel->SetLocalScale(glm::vec3(1.0f));
}

Platform::Routine UIProgressView::FillAmount(Platform::Image* targetImage, float target) {
    // The image may go away between frames, so the Ref is tested after each wait.
    const Platform::Ref<Platform::Image> image(targetImage);
    const Platform::Time& time = GetWorld().GetTime();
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
