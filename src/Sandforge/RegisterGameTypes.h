#pragma once
// Registers every game type that scene files may name (components, records, data
// assets) with the TypeRegistry. Called once at start-up after the engine's types;
// calling it again is harmless.

namespace Sandforge {

void RegisterGameTypes();

}  // namespace Sandforge
