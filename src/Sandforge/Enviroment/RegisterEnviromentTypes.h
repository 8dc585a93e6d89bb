#pragma once
// Folder Enviroment: the pickaxe and the moment its swing lands. May use every folder below
// it (today Delivers, for the carrier that swings it). Registers the pickaxe components.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterEnviromentTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
