#include "Platform/Graphics/PrimitiveShape.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

const EnumInfo& EnumInfoOf(PrimitiveShape) {
    static const EnumInfo info("PrimitiveShape", {
                                                     {"Box", static_cast<int>(PrimitiveShape::Box)},
                                                     {"Sphere", static_cast<int>(PrimitiveShape::Sphere)},
                                                     {"Capsule", static_cast<int>(PrimitiveShape::Capsule)},
                                                     {"Cylinder", static_cast<int>(PrimitiveShape::Cylinder)},
                                                     {"Plane", static_cast<int>(PrimitiveShape::Plane)},
                                                     {"Gem", static_cast<int>(PrimitiveShape::Gem)},
                                                     {"Rock", static_cast<int>(PrimitiveShape::Rock)},
                                                     {"Pickaxe", static_cast<int>(PrimitiveShape::Pickaxe)},
                                                     {"Character", static_cast<int>(PrimitiveShape::Character)},
                                                 });
    return info;
}

}  // namespace Platform
