/*
 * Keeps the sender as a weak handle beside the requested action.
 */
#include "Sandforge/Core/NotifyController/MessageTask.h"

#include "Sandforge/Tasks/FollowTask.h"

namespace Sandforge {

MessageTask::MessageTask(FollowTask* sender, TableAction action) : sender_(sender), action_(action) {}

}  // namespace Sandforge
