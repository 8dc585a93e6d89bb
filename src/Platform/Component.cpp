/*
 * Forwards transform access to the owner and reports changes of the enabled flag to the engine's
 * component system.
 */
#include "Platform/Component.h"

#include "Platform/ComponentSystem.h"
#include "Platform/Engine.h"
#include "Platform/GameObject.h"
#include "Platform/Scene.h"

namespace Platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->GetTransform(); }

// Setting the same value again does not cause a refresh.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetEngine().Components().Refresh(*this);
}

}  // namespace Platform
