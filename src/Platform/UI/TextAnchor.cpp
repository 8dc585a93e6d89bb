#include "Platform/UI/TextAnchor.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

const EnumInfo& EnumInfoOf(TextAnchor) {
    static const EnumInfo info("TextAnchor", {
                                                 {"UpperLeft", static_cast<int>(TextAnchor::UpperLeft)},
                                                 {"UpperCenter", static_cast<int>(TextAnchor::UpperCenter)},
                                                 {"UpperRight", static_cast<int>(TextAnchor::UpperRight)},
                                                 {"MiddleLeft", static_cast<int>(TextAnchor::MiddleLeft)},
                                                 {"MiddleCenter", static_cast<int>(TextAnchor::MiddleCenter)},
                                                 {"MiddleRight", static_cast<int>(TextAnchor::MiddleRight)},
                                                 {"LowerLeft", static_cast<int>(TextAnchor::LowerLeft)},
                                                 {"LowerCenter", static_cast<int>(TextAnchor::LowerCenter)},
                                                 {"LowerRight", static_cast<int>(TextAnchor::LowerRight)},
                                             });
    return info;
}

}  // namespace Platform
