#pragma once
// The "Welcome back" panel: while the site's earnings from the time away wait to be
// collected it shows how long the game was closed and what the staff earned meanwhile, with
// a "Collect" button; it goes once they are collected.
/// Bound by the HUD when the level starts; it only reads the game state, and asks the level
/// entry to collect with COLLECT_OFFLINE.

#include <string>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Sandforge/UI/UIElementBase.h"

namespace Sandforge {

class UIWelcome final : public UIElementBase {
public:
    void Initialize() override {}
    /// Binds the button and follows the offer waiting to be collected.
    void Initialize(Data* data) override;

    /// "45 min", "2 h 05 min".
    static std::string FormatAway(int minutes);

    static void Describe(Platform::TypeBuilder<UIWelcome>& b);

private:
    void Refresh(int offer);

    Platform::Ref<Platform::Text> _away_t;
    Platform::Ref<Platform::Text> _offer_t;
    Platform::Ref<Platform::Button> _collect_btn;
    Data* _data = nullptr;
};

}  // namespace Sandforge
