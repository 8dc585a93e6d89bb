#pragma once
// Folder Sound: the game's sound recipes, the names the other folders play them by, and
// the component that hands the recipes to the engine when a level wakes. Uses only Platform.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterSoundTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
