#pragma once
// A pressable widget with a click stream. It is clicked when an input script or the
// built-in player clicks its object's name, or when the pointer goes down and comes up
// inside its UIRect's screen rectangle; only while interactable, its canvas enabled and
// no modal canvas (a panel over the game) on show other than its own as the top one.
// Each click plays its click sound, when it names one.
/// Listeners run inside the button's Update; they may dispose their own subscription and
/// deactivate or destroy the button.

#include <functional>
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class Canvas;
class UIRect;

class Button final : public Component {
public:
    Subscription OnClick(std::function<void()> callback) { return clicks_.Add(std::move(callback)); }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void Start() override;
    void OnDisable() override { pressed_ = false; }
    void Update() override;

    static void Describe(TypeBuilder<Button>& b);

private:
    bool CanClick() const;

    std::string clickSound_;
    int clickSoundId_ = -1;
    ListenerList<> clicks_;
    const UIRect* rect_ = nullptr;
    Ref<Canvas> canvas_;
    bool interactable_ = true;
    bool pressed_ = false;  // the pointer went down inside and has not come up yet
};

}  // namespace Platform
