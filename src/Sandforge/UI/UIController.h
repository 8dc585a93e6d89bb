#pragma once
// Sets the HUD up when the level starts: shows the main screen and binds its start button,
// binds the progress screen while it is still hidden, and shows it on START_GAME; binds the
// win screen and the welcome panel, which show themselves when their time comes.
/// Starts after the level entry has loaded the shared state.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/UI/UIElementBase.h"

namespace Sandforge {

class Data;

class UIController final : public Platform::Component {
public:
    void Start() override;
    /// Shows the progress screen (for a control bound to it in the scene).
    void StartGame();

    static void Describe(Platform::TypeBuilder<UIController>& b);

private:
    Platform::Ref<UIElementBase> _main;
    Platform::Ref<UIElementBase> _progress;
    Platform::Ref<UIElementBase> _win;
    Platform::Ref<UIElementBase> _welcome;
    Data* _data = nullptr;
};

}  // namespace Sandforge
