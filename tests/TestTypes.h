#pragma once
// Type registries of a test's own: the engine's (and the game's) types plus the test-only
// types a test adds, sealed, so that an engine made with one never sees them change.

#include <initializer_list>

#include "Platform/Scene/TypeRegistry.h"

namespace SandforgeTest {

/// Registers a test's own types (a captureless lambda will do).
using TypeRegistrar = void (*)(Platform::TypeRegistry& registry);

/// The engine layer's types, then those each of `extra` registers (in order; null ones are
/// skipped); sealed.
Platform::TypeRegistry EngineTypesWith(std::initializer_list<TypeRegistrar> extra);
/// The engine layer's and the game's types, then those of `extra`; sealed.
Platform::TypeRegistry GameTypesWith(std::initializer_list<TypeRegistrar> extra);

}  // namespace SandforgeTest
