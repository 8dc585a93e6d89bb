#pragma once
// Registers every engine-layer type that scene files may name (components, records,
// assets) with the TypeRegistry. Called once at start-up, before any scene is loaded;
// calling it again is harmless.

namespace Platform {

void RegisterPlatformTypes();

}  // namespace Platform
