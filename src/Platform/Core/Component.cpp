/*
 * Connects a component to its owner, its runtime type and the world's component system. Type
 * lookup goes through one function pointer shared by all components.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/ComponentSystem.h"
#include "Platform/Core/World.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"

namespace Platform {

namespace {
Component::TypeResolver g_typeResolver = nullptr;
}  // namespace

Component::~Component() = default;

void Component::SetTypeResolver(TypeResolver resolver) { g_typeResolver = resolver; }

// Gives null until a resolver has been set.
const TypeInfo* Component::ResolveType(const Component& component) {
    return g_typeResolver != nullptr ? g_typeResolver(component) : nullptr;
}

Transform& Component::transform() { return owner_->GetTransform(); }

const Transform& Component::transform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before Refresh, which is handed this component and can then read the new value.
    enabled_ = enabled;
    GetWorld().Components().Refresh(*this);
}

}  // namespace Platform
