#include "Platform/Physics/CapsuleDirection.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

const EnumInfo& EnumInfoOf(CapsuleDirection) {
    static const EnumInfo info("CapsuleDirection", {
                                                       {"X", static_cast<int>(CapsuleDirection::X)},
                                                       {"Y", static_cast<int>(CapsuleDirection::Y)},
                                                       {"Z", static_cast<int>(CapsuleDirection::Z)},
                                                   });
    return info;
}

}  // namespace Platform
