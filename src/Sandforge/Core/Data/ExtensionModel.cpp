/*
 * Clears the whole settings store and logs that it did; the member method, which a scene can bind
 * by name, passes its world's store to the static one, which needs no component.
 */
#include "Sandforge/Core/Data/ExtensionModel.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"

namespace Sandforge {

void ExtensionModel::Describe(Platform::TypeBuilder<ExtensionModel>& b) {
    b.Method("DeleteAllData", &ExtensionModel::DeleteAllData);
}

void ExtensionModel::DeleteAllData() { DeleteAllData(GetWorld().Settings()); }

void ExtensionModel::DeleteAllData(Platform::SettingsStore& store) {
    store.DeleteAll();
    Platform::Log::Info("<color=#FF9700>DELETED</color>");
}

}  // namespace Sandforge
