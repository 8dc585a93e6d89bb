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
                                                 });
    return info;
}

}  // namespace Platform
