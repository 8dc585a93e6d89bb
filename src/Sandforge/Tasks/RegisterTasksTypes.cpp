/*
 * Registers the errand as a plain record and the station watcher as a component.
 */
#include "Sandforge/Tasks/RegisterTasksTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Tasks/FollowTask.h"
#include "Sandforge/Tasks/Task.h"

namespace Sandforge {

void RegisterTasksTypes(Platform::TypeRegistry& registry) {
    // Task has no component base, so it goes in as a record.
    registry.RegisterRecord<Task>("Task");
    registry.RegisterComponent<FollowTask, Platform::Component>("FollowTask");
}

}  // namespace Sandforge
