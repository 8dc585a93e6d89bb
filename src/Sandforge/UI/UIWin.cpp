/*
 * Fills in and shows the result screen of a site, and turns its two buttons into actions.
 * Initialize ties the clicks and the message subscription to the element's lifetime; after that a
 * message on the world's bus leads to ShowResult, which reads the site's progress afresh and then
 * shows the screen. The panel changes no progress itself: going on to another site is only a
 * message published on the same bus.
 */
#include "Sandforge/UI/UIWin.h"

#include <cmath>
#include <cstdio>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/SceneController.h"
#include "Sandforge/Core/Data/SiteProgress.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void UIWin::Describe(Platform::TypeBuilder<UIWin>& b) {
    b.Field("_playTime_t", &UIWin::_playTime_t);
    b.Field("_money_t", &UIWin::_money_t);
    b.Field("_sold_t", &UIWin::_sold_t);
    b.Field("_next_btn", &UIWin::_next_btn);
    b.Field("_keep_btn", &UIWin::_keep_btn);
    b.Method("ShowResult", &UIWin::ShowResult);
}

void UIWin::Initialize(Data* data) {
    _data = data;
    if (Platform::Button* next = _next_btn.Get()) {
        Lifetime().Add(next->OnClick([this] { GetWorld().Bus().Publish(MessageService(this, StateGame::NEXT_SITE)); }));
    }
    if (Platform::Button* keep = _keep_btn.Get()) Lifetime().Add(keep->OnClick([this] { Hide(); }));
    // START_GAME opens the screen only if the site is already complete at that moment, so an
    // ordinary start passes through here without effect.
    Lifetime().Add(GetWorld().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        // A site completed in an earlier run shows its result again once PLAY is pressed.
        const bool completedBefore = message.ID() == StateGame::START_GAME && _data != nullptr &&
                                     _data->Site().Complete();
        if (message.ID() == StateGame::SITE_COMPLETE || completedBefore) ShowResult();
    }));
}

void UIWin::ShowResult() {
    // Without data the three texts keep what they had, but the screen still shows.
    if (_data != nullptr) {
        const SiteProgress& site = _data->Site();
        if (Platform::Text* text = _playTime_t.Get()) text->SetText(FormatPlayTime(site.PlaySeconds()));
        if (Platform::Text* text = _money_t.Get()) text->SetText(std::to_string(site.MoneyEarned()));
        if (Platform::Text* text = _sold_t.Get()) text->SetText(std::to_string(site.ItemsSold()));
    }
    // The last site has nowhere to go on to.
    if (Platform::Button* next = _next_btn.Get())
        next->gameObject().SetActive(SceneController::HasNext(GetWorld().Scenes()));
    Show();
}

std::string UIWin::FormatPlayTime(double seconds) {
    // Whole seconds, rounded down. Negative, NaN and huge values become 0, and the 1e9 bound keeps
    // the cast within even a 32-bit long.
    const long total = seconds > 0.0 && seconds < 1e9 ? static_cast<long>(std::floor(seconds)) : 0;
    char text[32];
    if (total < 3600) {
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    } else {
        // For 3723 s: 3723 / 3600 = 1, 3723 / 60 % 60 = 2 and 3723 % 60 = 3, giving "1:02:03".
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    }
    return text;
}

}  // namespace Sandforge
