#pragma once
// The meshes the renderer uploads once: the scene's primitive shapes, the parts that
// figures are built of, the soft shadow disc and the ground grid. One draw call draws
// every instance of one kind.

namespace Render {

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Gem, Rock, Torus, Crown, Crystal, Blob, Ground };

inline constexpr int kMeshKindCount = 12;
static_assert(static_cast<int>(MeshKind::Ground) + 1 == kMeshKindCount, "every kind is counted");

}  // namespace Render
