#pragma once
// The built-in meshes a MeshRenderer can show, sized like the usual engine primitives:
// a 1 m box, a 1 m sphere, a capsule and a cylinder 2 m tall and 1 m wide, and a
// 10 x 10 m plane facing up.

namespace Platform {

class EnumInfo;

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane };

const EnumInfo& EnumInfoOf(PrimitiveShape);

}  // namespace Platform
