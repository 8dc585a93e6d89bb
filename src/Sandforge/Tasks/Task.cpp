/*
 * Binds the errand's fields to the names used in its type description; the names are literals and
 * do not follow a renamed member.
 */
#include "Sandforge/Tasks/Task.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void Task::Describe(Platform::TypeBuilder<Task>& b) {
    b.Field("point", &Task::point)
        .Field("duration", &Task::duration)
        .Field("table", &Task::table)
        .Field("action", &Task::action);
}

}  // namespace Sandforge
