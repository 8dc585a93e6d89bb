/*
 * Registers the step record and the two tutorial components with the type registry; the nested
 * step type goes in under a name of its own, "TutorTaskStep".
 */
#include "Sandforge/Tutor/RegisterTutorTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Tutor/FollowTutor.h"
#include "Sandforge/Tutor/TutorTask.h"

namespace Sandforge {

void RegisterTutorTypes(Platform::TypeRegistry& registry) {
    registry.RegisterRecord<TutorTask::Task>("TutorTaskStep");
    registry.RegisterComponent<TutorTask, Platform::Component>("TutorTask");
    registry.RegisterComponent<FollowTutor, Platform::Component>("FollowTutor");
}

}  // namespace Sandforge
