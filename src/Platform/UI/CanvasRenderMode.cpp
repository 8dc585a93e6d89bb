#include "Platform/UI/CanvasRenderMode.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

const EnumInfo& EnumInfoOf(CanvasRenderMode) {
    static const EnumInfo info("CanvasRenderMode", {
                                                       {"ScreenSpace", static_cast<int>(CanvasRenderMode::ScreenSpace)},
                                                       {"WorldSpace", static_cast<int>(CanvasRenderMode::WorldSpace)},
                                                   });
    return info;
}

}  // namespace Platform
