#pragma once
// Folder Stack: piles, stations and their views. May use Platform, Core/Pool,
// Core/NotifyController, Pool, Consumables, Products; reaches the shared state through
// StackSharedState. Registers the piles and the stations (after the pools and products).

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterStackTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
