#pragma once
// Folder Factories: factory stations and their data assets. May use every folder below it,
// Core/Data included. Registers the factory station and the factory asset.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterFactoriesTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
