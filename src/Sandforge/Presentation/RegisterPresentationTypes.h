#pragma once
// Folder Presentation: small display helpers without an area of their own: the anchor
// that pins a HUD element over a world object, the camera-facing turns (also the courier's
// order icon), the marketing hand, and the switches for animation events. Uses only Platform.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterPresentationTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
