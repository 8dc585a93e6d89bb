#pragma once
// Wipes the saved progress: every key of the settings store. A control in a scene may be
// bound to DeleteAllData; the app's --reset uses the same operation. Values already loaded
// stay in memory, so the next save writes the progress keys back.

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class SettingsStore;
}

namespace Sandforge {

class ExtensionModel final : public Platform::Component {
public:
    /// Deletes every key of this engine's store.
    void DeleteAllData();
    static void DeleteAllData(Platform::SettingsStore& store);

    static void Describe(Platform::TypeBuilder<ExtensionModel>& b);
};

}  // namespace Sandforge
