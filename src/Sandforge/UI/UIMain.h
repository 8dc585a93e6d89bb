#pragma once
// The main screen, shown when the level opens: its start button publishes START_GAME,
// once, and plays the screen's "Hide" animation, which takes it off the screen.

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/UI/UIElementBase.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Sandforge {

class UIMain final : public UIElementBase {
public:
    /// Shows the screen and binds the start button.
    void Initialize() override;
    void Initialize(Data* data) override;
    /// Publishes START_GAME the first time only, then sets the "Hide" trigger.
    void StartGame();
    /// For the end of the hide animation: the screen stays active, but its canvas stops
    /// drawing and taking clicks.
    void HideCanvas();

    static void Describe(Platform::TypeBuilder<UIMain>& b);

private:
    Platform::Ref<Platform::Button> _start_btn;
    Platform::Ref<Platform::Animator> _animator;
    int hide_ = Platform::Animator::StringToHash("Hide");
    bool _isStarted = false;
};

}  // namespace Sandforge
