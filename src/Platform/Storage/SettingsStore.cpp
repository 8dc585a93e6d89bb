#include "Platform/Storage/SettingsStore.h"

namespace Platform {

// Defined here so the interface's vtable and type info live in one object file.
SettingsStore::~SettingsStore() = default;

}  // namespace Platform
