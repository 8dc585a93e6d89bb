#pragma once
// The progress screen's counters: the money text, which counts to each new value with a
// punch of its panel, and the backpack and hand counters, each a "current/max" text and
// a fill bar that animates to the new share.
/// Every refresh starts its own fill routine; on a frame the latest one writes last.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Image;
class Text;
class Transform;
}  // namespace Platform

namespace Sandforge {

class UIProgressView final : public Platform::Component {
public:
    void RefreshBackpackValue(int current, int max);
    void RefreshHandValue(int current, int max);
    /// Sets the text to "current/max" and animates the bar to current / max.
    void RefreshValue(Platform::Image* image, Platform::Text* text, int current, int max);
    /// Sets the money text to the plain decimal value: the first value at once, later ones
    /// counted up (or down) to in `_countTime` seconds, the counter's panel punching out
    /// and back on each change. Without a count time every value shows at once.
    void RefreshMoney(int value);
    /// The money the counter shows now.
    int ShownMoney() const { return shownMoney_; }

    /// The counters as shown (null where the scene sets none), for reports.
    const Platform::Text* MoneyText() const { return _money_t.Get(); }
    const Platform::Text* BackpackText() const { return _backpack_t.Get(); }
    const Platform::Text* HandsText() const { return _hands_t.Get(); }

    static void Describe(Platform::TypeBuilder<UIProgressView>& b);

private:
    /// Moves the bar linearly from its current fill to `target` in `_forTime` seconds.
    Platform::Routine FillAmount(Platform::Image* targetImage, float target);
    /// Counts the shown money to `targetMoney_`, which may move while it runs.
    Platform::Routine CountMoney();
    /// The money panel grows to `_punchScale` and eases back in `_punchTime` seconds.
    Platform::Routine Punch();
    void ShowMoney(int value);

    Platform::Ref<Platform::Text> _money_t;
    Platform::Ref<Platform::Text> _backpack_t;
    Platform::Ref<Platform::Text> _hands_t;
    Platform::Ref<Platform::Image> _backpack_i;
    Platform::Ref<Platform::Image> _hands_i;
    float _forTime = 0.0f;
    float _countTime = 0.0f;
    Platform::Ref<Platform::Transform> _money_panel;
    float _punchScale = 1.0f;
    float _punchTime = 0.25f;

    bool moneyShown_ = false;
    int shownMoney_ = 0;
    int targetMoney_ = 0;
    Platform::SubscriptionBag counting_;
    Platform::SubscriptionBag punching_;
};

}  // namespace Sandforge
