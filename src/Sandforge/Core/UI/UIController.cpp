/*
 * Prepares the screens at start, then listens on the bus: START_GAME shows the progress screen and
 * other messages are ignored.
 */
#include "Sandforge/Core/UI/UIController.h"

#include "Platform/Engine/Engine.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void UIController::Start() {
    // Fetched first because the progress screen's Initialize takes it.
    _data = DataController().GetData();
    if (UIElementBase* main = _main.Get()) main->Initialize();
    if (UIElementBase* progress = _progress.Get()) progress->Initialize(_data);
    Lifetime().Add(GetEngine().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() == StateGame::START_GAME) StartGame();
    }));
}

void UIController::StartGame() {
    if (UIElementBase* progress = _progress.Get()) progress->Show();
}

}  // namespace Sandforge
