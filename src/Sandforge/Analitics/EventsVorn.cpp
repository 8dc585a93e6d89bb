#include "Sandforge/Analitics/EventsVorn.h"

#include "Platform/Engine/Engine.h"
#include "Sandforge/Analitics/IPublisherSdk.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void EventsVorn::Start() {
    Lifetime().Add(GetEngine().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() == StateGame::START_GAME) SendStart();
        if (message.ID() == StateGame::SITE_COMPLETE) SendStop();
    }));
}

void EventsVorn::OnDestroy() {
    if (!finished_) SendStop();
}

void EventsVorn::SendStart() {
    if (IPublisherSdk* sdk = IPublisherSdk::Get()) sdk->LevelStart(kLevelId, true, "", "");
}

void EventsVorn::SendStop() {
    finished_ = true;
    if (IPublisherSdk* sdk = IPublisherSdk::Get()) sdk->LevelFinish(kLevelId, IPublisherSdk::LevelResult::Win, "", "", "");
}

}  // namespace Sandforge
