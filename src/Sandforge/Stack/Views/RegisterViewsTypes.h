#pragma once
// Folder Stack/Views: what a pile or a station shows over it (counters, popups, bubbles,
// the backpack). May use Stack/Piles and everything it may. Registers the views (after
// the piles).

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterViewsTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
