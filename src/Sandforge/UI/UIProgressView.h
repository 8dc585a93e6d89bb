#pragma once
// The progress screen's counters: the money text, and the backpack and hand counters,
// each a "current/max" text and a fill bar that animates to the new share.
/// Every refresh starts its own fill routine; on a frame the latest one writes last.

#include "Platform/Core/Component.h"
#include "Platform/UI/Image.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/UI/Text.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class UIProgressView final : public Platform::Component {
public:
    void RefreshBackpackValue(int current, int max);
    void RefreshHandValue(int current, int max);
    /// Sets the text to "current/max" and animates the bar to current / max.
    void RefreshValue(Platform::Image* image, Platform::Text* text, int current, int max);
    /// Sets the money text to the plain decimal value.
    void RefreshMoney(int value);

    /// The counters as shown (null where the scene sets none), for reports.
    const Platform::Text* MoneyText() const { return _money_t.Get(); }
    const Platform::Text* BackpackText() const { return _backpack_t.Get(); }
    const Platform::Text* HandsText() const { return _hands_t.Get(); }

    static void Describe(Platform::TypeBuilder<UIProgressView>& b);

private:
    /// Moves the bar linearly from its current fill to `target` in `_forTime` seconds.
    Platform::Routine FillAmount(Platform::Image* targetImage, float target);

    Platform::Ref<Platform::Text> _money_t;
    Platform::Ref<Platform::Text> _backpack_t;
    Platform::Ref<Platform::Text> _hands_t;
    Platform::Ref<Platform::Image> _backpack_i;
    Platform::Ref<Platform::Image> _hands_i;
    float _forTime = 0.0f;
};

}  // namespace Sandforge
