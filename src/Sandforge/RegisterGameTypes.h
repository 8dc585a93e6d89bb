#pragma once
// Registers every game type that scene files may name (components, records, data
// assets) in a type registry, and holds the game's registry: the engine's types and the
// game's, complete before the first level loads.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

/// Fills `registry` with the game's types; the engine's must be registered first.
void RegisterGameTypes(Platform::TypeRegistry& registry);
/// The engine's and the game's types, registered and sealed on first use. A mistake in the
/// lists throws std::logic_error (on every call).
const Platform::TypeRegistry& GameTypes();

}  // namespace Sandforge
