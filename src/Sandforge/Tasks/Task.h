#pragma once
// One errand of a computer-driven carrier: walk to `point`, stay `duration` seconds for
// the transfers with `table` (none for a walk home), doing `action` there.

#include <glm/vec3.hpp>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Core/NotifyController/TableAction.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

struct Task {
    glm::vec3 point{0.0f};
    float duration = 0.0f;
    Platform::Ref<Table> table;
    TableAction action = TableAction::nothing;

    static void Describe(Platform::TypeBuilder<Task>& b);
};

}  // namespace Sandforge
