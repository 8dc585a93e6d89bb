/*
 * Turns two game messages into SDK reports, looking the SDK up afresh for each one. SendStop marks
 * the level finished even when no SDK is found.
 */
#include "Sandforge/Analitics/EventsVorn.h"

#include "Platform/Core/World.h"
#include "Sandforge/Analitics/IPublisherSdk.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void EventsVorn::Start() {
    Lifetime().Add(GetWorld().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() == StateGame::START_GAME) SendStart();
        if (message.ID() == StateGame::SITE_COMPLETE) SendStop();
    }));
}

void EventsVorn::OnDestroy() {
    // A level closed before its site is complete gets its finish here; after SITE_COMPLETE the
    // flag is already set.
    if (!finished_) SendStop();
}

void EventsVorn::SendStart() {
    if (IPublisherSdk* sdk = GetWorld().Services().Get<IPublisherSdk>()) sdk->LevelStart(kLevelId, true, "", "");
}

void EventsVorn::SendStop() {
    finished_ = true;
    if (IPublisherSdk* sdk = GetWorld().Services().Get<IPublisherSdk>())
        sdk->LevelFinish(kLevelId, IPublisherSdk::LevelResult::Win, "", "", "");
}

}  // namespace Sandforge
