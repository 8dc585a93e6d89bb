#pragma once
// The built-in meshes a MeshRenderer can show, sized like the usual engine primitives:
// a 1 m box, a 1 m sphere, a capsule and a cylinder 2 m tall and 1 m wide, and a
// 10 x 10 m plane facing up. The site adds a few of its own, each within the 1 m cube
// unless said: a cut gem (products), a rough rock (quarry rocks and their chunks), a
// pickaxe whose grip is at the origin and whose head points up, and a character 2 m tall
// and 1 m wide centred like the capsule, facing +Z, made of parts that its animator poses.

namespace Platform {

class EnumInfo;

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Gem, Rock, Pickaxe, Character };

const EnumInfo& EnumInfoOf(PrimitiveShape);

}  // namespace Platform
