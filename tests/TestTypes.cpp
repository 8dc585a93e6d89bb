/*
 * Builds a registry in layers, platform types first, then the game's if wanted, and hands it to
 * one shared helper that adds the test's types and seals it.
 */
#include "TestTypes.h"

#include "Platform/Engine/RegisterPlatformTypes.h"
#include "Sandforge/RegisterGameTypes.h"

namespace SandforgeTest {
namespace {

Platform::TypeRegistry Sealed(Platform::TypeRegistry registry, std::initializer_list<TypeRegistrar> extra) {
    for (TypeRegistrar registrar : extra)
        if (registrar != nullptr) registrar(registry);
    // Sealing comes after the loop because the registrars still have to add to the registry.
    registry.Seal();
    return registry;
}

}  // namespace

Platform::TypeRegistry EngineTypesWith(std::initializer_list<TypeRegistrar> extra) {
    Platform::TypeRegistry registry;
    Platform::RegisterPlatformTypes(registry);
    return Sealed(std::move(registry), extra);
}

Platform::TypeRegistry GameTypesWith(std::initializer_list<TypeRegistrar> extra) {
    Platform::TypeRegistry registry;
    Platform::RegisterPlatformTypes(registry);
    Sandforge::RegisterGameTypes(registry);
    return Sealed(std::move(registry), extra);
}

}  // namespace SandforgeTest
