/*
 * Initializes the screens once, in Start, and shows the progress screen when START_GAME arrives;
 * screens that are not set are skipped.
 */
#include "Sandforge/UI/UIController.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void UIController::Describe(Platform::TypeBuilder<UIController>& b) {
    b.Field("_main", &UIController::_main);
    b.Field("_progress", &UIController::_progress);
    b.Field("_win", &UIController::_win);
    b.Field("_welcome", &UIController::_welcome);
    b.Method("StartGame", &UIController::StartGame);
}

void UIController::Start() {
    // Fetched first, because the three Initialize calls with data below pass it on.
    _data = DataController(GetWorld()).GetData();
    if (UIElementBase* main = _main.Get()) main->Initialize();
    if (UIElementBase* progress = _progress.Get()) progress->Initialize(_data);
    if (UIElementBase* win = _win.Get()) win->Initialize(_data);
    if (UIElementBase* welcome = _welcome.Get()) welcome->Initialize(_data);
    // Subscribed after the screens are initialized, so progress has had its chance to bind before
    // START_GAME shows it.
    Lifetime().Add(GetWorld().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() == StateGame::START_GAME) StartGame();
    }));
}

void UIController::StartGame() {
    if (UIElementBase* progress = _progress.Get()) progress->Show();
}

}  // namespace Sandforge
