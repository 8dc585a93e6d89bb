/*
 * Forwards transform access to the owning object and hands changes of the enabled flag to the
 * world's component system, which decides whether hooks run.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/ComponentSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/World.h"

namespace Platform {

Component::~Component() = default;

Transform& Component::transform() { return owner_->GetTransform(); }

const Transform& Component::transform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object no OnEnable follows yet; the flag is read again on activation.
    GetWorld().Components().Refresh(*this);
}

}  // namespace Platform
