#pragma once
// Folder Factories: factory stations and their data assets. May use every folder below it,
// Core/Data included. Registers the factory station and the factory asset.

namespace Sandforge {

void RegisterFactoriesTypes();

}  // namespace Sandforge
