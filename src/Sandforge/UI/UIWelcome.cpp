/*
 * Follows the pending offline offer and shows or hides the panel by its size. Refresh fills both
 * texts before Show; the collect button only publishes COLLECT_OFFLINE, so the panel closes when
 * the observed offer falls to 0, not on the click itself.
 */
#include "Sandforge/UI/UIWelcome.h"

#include <cstdio>

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/OfflineIncome.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void UIWelcome::Describe(Platform::TypeBuilder<UIWelcome>& b) {
    b.Field("_away_t", &UIWelcome::_away_t);
    b.Field("_offer_t", &UIWelcome::_offer_t);
    b.Field("_collect_btn", &UIWelcome::_collect_btn);
}

void UIWelcome::Initialize(Data* data) {
    _data = data;
    // Refresh is bound only past this point, so it can rely on _data being set.
    if (data == nullptr) return;
    if (Platform::Button* collect = _collect_btn.Get()) {
        Lifetime().Add(
            collect->OnClick([this] { GetWorld().Bus().Publish(MessageService(this, StateGame::COLLECT_OFFLINE)); }));
    }
    Lifetime().Add(GetWorld().Ticker().Observe(data->Offline().pending, [this](int offer) { Refresh(offer); }));
}

void UIWelcome::Refresh(int offer) {
    if (offer <= 0) {
        Hide();
        return;
    }
    if (Platform::Text* text = _away_t.Get()) {
        std::string away = "You were away ";
        away += FormatAway(_data->Offline().OfferedMinutes());
        text->SetText(away);
    }
    if (Platform::Text* text = _offer_t.Get()) {
        // Room for the plus, ten digits and the terminator, 12 in all.
        char amount[16];
        std::snprintf(amount, sizeof amount, "+%d", offer);
        text->SetText(amount);
    }
    Show();
}

std::string UIWelcome::FormatAway(int minutes) {
    char text[32];
    if (minutes < 60) {
        std::snprintf(text, sizeof text, "%d min", minutes);
    } else {
        // Minutes are padded to two digits: 125 gives "2 h 05 min".
        std::snprintf(text, sizeof text, "%d h %02d min", minutes / 60, minutes % 60);
    }
    return text;
}

}  // namespace Sandforge
