#pragma once
// Folder Stack/Stations: the stations where items change hands with a carrier. May use
// Stack/Piles and everything it may. Registers Table and its kinds (after the piles).

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterStationsTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
