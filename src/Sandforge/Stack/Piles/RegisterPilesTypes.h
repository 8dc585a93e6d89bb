#pragma once
// Folder Stack/Piles: the piles (a hand, a backpack, a station's stock), their items and
// the interface of a pile's display. May use Platform, Pool, Consumables, Products and
// Stack's StackSharedState. Registers the items' pile part, Viewable and every pile.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterPilesTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
