#pragma once
// A service request on the MessageBus: a station watcher (Sender) asks the task
// dispatcher for a carrier to take from (get) or give to (put) its station.

#include "Platform/Core/Ref.h"
#include "Sandforge/Stack/TableAction.h"

namespace Sandforge {

class FollowTask;

class MessageTask {
public:
    MessageTask(FollowTask* sender, TableAction action);

    static MessageTask Create(FollowTask* sender, TableAction action) { return MessageTask(sender, action); }

    FollowTask* Sender() const { return sender_.Get(); }
    TableAction Action() const { return action_; }

private:
    Platform::Ref<FollowTask> sender_;
    TableAction action_;
};

}  // namespace Sandforge
