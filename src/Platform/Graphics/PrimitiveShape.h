#pragma once
// The built-in meshes a MeshRenderer can show, sized like the usual engine primitives:
// a 1 m box, a 1 m sphere, a capsule and a cylinder 2 m tall and 1 m wide, and a
// 10 x 10 m plane facing up. The site adds a few of its own, each within the 1 m cube
// unless said: a cut gem (products), a rough rock (quarry rocks and their chunks), a flat
// ring (a torus lying on its side, 0.3 m tall), a crown (a band with points round its
// top), a long six-sided crystal pointed at both ends, a
// pickaxe whose grip is at the origin and whose head points up, and a character 2 m tall
// and 1 m wide centred like the capsule, facing +Z, made of parts that its animator poses.
// A character swinging (its animator playing "Hit") holds a pickaxe in its hand, and a
// pickaxe under that animator is hidden meanwhile: carry one on the back or at the belt.

#include "Platform/Scene/EnumList.h"

#define PLATFORM_PRIMITIVE_SHAPE_VALUES(ENTRY) \
    ENTRY(Box, 0)                              \
    ENTRY(Sphere, 1)                           \
    ENTRY(Capsule, 2)                          \
    ENTRY(Cylinder, 3)                         \
    ENTRY(Plane, 4)                            \
    ENTRY(Gem, 5)                              \
    ENTRY(Rock, 6)                             \
    ENTRY(Pickaxe, 7)                          \
    ENTRY(Character, 8)                        \
    ENTRY(Torus, 9)                            \
    ENTRY(Crown, 10)                           \
    ENTRY(Crystal, 11)

namespace Platform {

enum class PrimitiveShape : int { PLATFORM_PRIMITIVE_SHAPE_VALUES(PLATFORM_ENUM_VALUE) };

const EnumInfo& EnumInfoOf(PrimitiveShape);

}  // namespace Platform
