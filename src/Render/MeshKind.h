#pragma once
// The meshes the renderer uploads once: one for each primitive shape, in the shapes' own
// order (the figures built of parts, the pickaxe and the character, have an empty one), then
// the renderer's own: the soft shadow disc and the ground grid. One draw call draws every
// instance of one kind.

#include "Platform/Graphics/PrimitiveShape.h"

namespace Render {

enum class MeshKind : int { PLATFORM_PRIMITIVE_SHAPE_VALUES(PLATFORM_ENUM_VALUE) Blob, Ground };

inline constexpr int kMeshKindCount = static_cast<int>(MeshKind::Ground) + 1;

/// The mesh of a primitive shape: the same value.
constexpr MeshKind MeshOf(Platform::PrimitiveShape shape) { return static_cast<MeshKind>(shape); }

}  // namespace Render
