#pragma once
// Folder Enviroment: the pickaxe and the moment its swing lands. May use every folder below
// it (today Delivers, for the carrier that swings it). Registers the pickaxe components.

namespace Sandforge {

void RegisterEnviromentTypes();

}  // namespace Sandforge
