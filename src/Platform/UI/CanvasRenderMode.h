#pragma once
// Where a canvas draws: over the screen, where a widget's world x and y are pixels from
// the bottom-left corner, or in the 3D world at its transform, seen through a camera.

namespace Platform {

class EnumInfo;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

const EnumInfo& EnumInfoOf(CanvasRenderMode);

}  // namespace Platform
