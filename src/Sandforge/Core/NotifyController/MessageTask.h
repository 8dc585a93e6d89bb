#pragma once
// A service request on the MessageBus: a station watcher (Sender) asks the task
// dispatcher for a carrier to take from (get) or give to (put) its station.

#include "Platform/Core/Ref.h"
#include "Sandforge/Core/NotifyController/TableAction.h"

namespace Sandforge {

class FollowTask;

/// The sender arrives as a handle the caller makes, so this header needs FollowTask only by name.
class MessageTask {
public:
    MessageTask(Platform::Ref<FollowTask> sender, TableAction action) : sender_(sender), action_(action) {}

    static MessageTask Create(Platform::Ref<FollowTask> sender, TableAction action) {
        return MessageTask(sender, action);
    }

    FollowTask* Sender() const { return sender_.Get(); }
    TableAction Action() const { return action_; }

private:
    Platform::Ref<FollowTask> sender_;
    TableAction action_;
};

}  // namespace Sandforge
