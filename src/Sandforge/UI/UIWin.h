#pragma once
// The win screen, shown when every station of the site is bought (and at the start of a
// site completed before): the site's play time, the money it earned and the products it
// sold, a "Next site" button while a site follows this one, and a button that keeps playing.
/// Bound by the HUD when the level starts; it only reads the game state, and asks the level
/// entry for the next site with NEXT_SITE.

#include <string>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Sandforge/UI/UIElementBase.h"

namespace Sandforge {

class UIWin final : public UIElementBase {
public:
    void Initialize() override {}
    /// Binds the buttons and shows the screen when the site is, or becomes, complete.
    void Initialize(Data* data) override;
    /// Fills the figures in from the site's progress and shows the screen.
    void ShowResult();

    /// "12:05" below an hour, "1:02:03" from an hour on.
    static std::string FormatPlayTime(double seconds);

    static void Describe(Platform::TypeBuilder<UIWin>& b);

private:
    Platform::Ref<Platform::Text> _playTime_t;
    Platform::Ref<Platform::Text> _money_t;
    Platform::Ref<Platform::Text> _sold_t;
    Platform::Ref<Platform::Button> _next_btn;
    Platform::Ref<Platform::Button> _keep_btn;
    Data* _data = nullptr;
};

}  // namespace Sandforge
