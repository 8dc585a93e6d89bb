#include "Sandforge/Core/Data/ExtensionModel.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Core/Log.h"

namespace Sandforge {

void ExtensionModel::DeleteAllData() { DeleteAllData(GetEngine().Settings()); }

void ExtensionModel::DeleteAllData(Platform::SettingsStore& store) {
    store.DeleteAll();
    Platform::Log::Info("<color=#FF9700>DELETED</color>");
}

}  // namespace Sandforge
