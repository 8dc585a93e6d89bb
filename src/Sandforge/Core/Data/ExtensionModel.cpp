#include "Sandforge/Core/Data/ExtensionModel.h"

#include "Platform/Engine.h"
#include "Platform/Log.h"

namespace Sandforge {

void ExtensionModel::DeleteAllData() { DeleteAllData(GetEngine().Settings()); }

void ExtensionModel::DeleteAllData(Platform::SettingsStore& store) {
    store.DeleteAll();
    Platform::Log::Info("<color=#FF9700>DELETED</color>");
}

}  // namespace Sandforge
