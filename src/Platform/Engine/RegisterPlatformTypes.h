#pragma once
// Registers every engine-layer type that scene files may name (components, records,
// assets) in a type registry, and holds the registry of these types alone, for engines
// that know no game.

namespace Platform {

class TypeRegistry;

/// Fills `types` with the engine layer's types; the game registers its own after them.
void RegisterPlatformTypes(TypeRegistry& types);
/// The engine layer's types, registered and sealed on first use.
const TypeRegistry& EngineTypes();

}  // namespace Platform
