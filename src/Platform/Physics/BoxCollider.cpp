/*
 * Supplies the edge lengths and center from which the base places a box, and exposes the size for
 * description.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

Collider::Volume BoxCollider::LocalVolume() const { return {Volume::Form::Box, 1, Center(), size_}; }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& b) { b.Field("size", &BoxCollider::size_).Range(0, 1000); }

}  // namespace Platform
