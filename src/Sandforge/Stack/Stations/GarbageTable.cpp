/*
 * Swings the bin's lid as carriers enter and leave its trigger volume. Each crossing starts a
 * routine that turns the lid, frame by frame, from wherever it is to the open or closed angle. The
 * disposal of items is not handled here.
 */
#include "Sandforge/Stack/Stations/GarbageTable.h"

#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Stack/Stations/Carrier.h"

namespace Sandforge {

void GarbageTable::Describe(Platform::TypeBuilder<GarbageTable>& b) {
    b.Field("_cap", &GarbageTable::_cap).Field("_rotateTime", &GarbageTable::_rotateTime);
}

namespace {

// The constants are in degrees while angleAxis takes radians: 40 degrees become about 0.698.
glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }

bool IsCarrier(const Platform::Collider& other) { return other.gameObject().GetComponent<Carrier>() != nullptr; }

}  // namespace

void GarbageTable::Start() {
    Init();
    Platform::PhysicsWorld& physics = GetWorld().Physics();
    // Colliders without a Carrier are ignored on the way in and on the way out, so a loose item
    // does not move the lid.
    Lifetime().Add(physics.OnTriggerEnter(gameObject(), [this](Platform::Collider& other) {
        if (IsCarrier(other)) OpenCap();
    }));
    Lifetime().Add(physics.OnTriggerExit(gameObject(), [this](Platform::Collider& other) {
        if (IsCarrier(other)) CloseCap();
    }));
}

// The routine is started on the bin's own object, and neither this nor CloseCap keeps a handle to
// stop it by.
void GarbageTable::OpenCap() { GetWorld().Ticker().StartRoutine(RotateCap(AboutZ(kOpenDegrees)), &gameObject()); }

void GarbageTable::CloseCap() { GetWorld().Ticker().StartRoutine(RotateCap(AboutZ(kClosedDegrees)), &gameObject()); }

Platform::Routine GarbageTable::RotateCap(glm::quat target) {
    Platform::Transform* cap = _cap.Get();
    if (cap == nullptr) co_return;
    // Starting from the current rotation lets a lid caught halfway turn back without a jump.
    const glm::quat start = cap->LocalRotation();
    // The shorter way round: q and -q are the same rotation.
    if (glm::dot(start, target) < 0.0f) target = -target;
    // Ends short of the target: the last step sets the rotation before the final frame time is added.
    for (double elapsed = 0.0; !Platform::Time::Reached(elapsed, _rotateTime);
         elapsed += GetWorld().GetTime().DeltaTime()) {
        // A straight blend of two unit quaternions comes out shorter than unit length, so it is
        // normalized to remain a pure rotation. With a `_rotateTime` of 0.15 and frames of 0.06
        // seconds, the fractions are 0, 0.4 and 0.8; at 0.18 the loop is over.
        cap->SetLocalRotation(glm::normalize(glm::lerp(start, target, static_cast<float>(elapsed / _rotateTime))));
        co_await Platform::NextFrame{};
    }
}

}  // namespace Sandforge
