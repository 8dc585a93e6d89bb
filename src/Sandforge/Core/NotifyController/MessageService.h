#pragma once
// Folder Core/NotifyController: the game's messages (MessageService, MessageTask, StateGame,
// TableAction). Uses only Platform; every folder above may publish or receive them.
// A game-state message on the MessageBus: what happened (ID) and who published it
// (Sender, may be null). Publishers make a fresh one per publication; receivers filter
// by ID and ignore the rest.
/// Holds weak references only; valid for the duration of the publish call and after.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Sandforge/Core/NotifyController/StateGame.h"

namespace Sandforge {

class MessageService {
public:
    MessageService(Platform::Component* sender, StateGame id, Platform::Object* data = nullptr)
        : sender_(sender), id_(id), data_(data) {}

    static MessageService Create(Platform::Component* sender, StateGame id, Platform::Object* data = nullptr) {
        return MessageService(sender, id, data);
    }

    Platform::Component* Sender() const { return sender_.Get(); }
    StateGame ID() const { return id_; }
    /// An optional payload; no publisher sets one.
    Platform::Object* Data() const { return data_.Get(); }

private:
    Platform::Ref<Platform::Component> sender_;
    StateGame id_;
    Platform::Ref<Platform::Object> data_;
};

}  // namespace Sandforge
