/*
 * Turns scripted clicks and pointer presses into click notifications. Start looks up the rect,
 * canvas and sound once; Update then counts the frame's clicks and asks CanClick before it
 * delivers each one.
 */
#include "Platform/UI/Button.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"

namespace Platform {

void Button::Start() {
    rect_ = gameObject().GetComponent<UIRect>();
    canvas_.Reset(gameObject().GetComponentInParent<Canvas>());
    if (!clickSound_.empty()) clickSoundId_ = GetWorld().GetAudio().Find(clickSound_);
}

bool Button::CanClick() const {
    const Canvas* canvas = canvas_.Get();
    if (!interactable_ || (canvas != nullptr && !canvas->IsActiveAndEnabled())) return false;
    // A panel laid over the game takes every press: only the top panel's own buttons work.
    const Canvas* modal = Canvas::TopModal(GetWorld());
    // A button that found no canvas fails this test while a modal is on show and passes when there
    // is none.
    return modal == nullptr || modal == canvas;
}

void Button::Update() {
    const Input& input = GetWorld().GetInput();
    int clicks = 0;
    for (const std::string& name : input.ClickedButtons()) {
        if (name == gameObject().Name()) ++clicks;
    }
    if (rect_ != nullptr && (input.PointerWentDown() || input.PointerWentUp())) {
        const bool inside = rect_->ScreenRect().Contains(input.PointerPosition());
        // Down is handled before up, so a press and release within one frame still count as one
        // click.
        if (input.PointerWentDown()) pressed_ = inside;
        if (input.PointerWentUp()) {
            if (pressed_ && inside) ++clicks;
            pressed_ = false;
        }
    }
    // The conditions are tested again for each click: with two counted, a listener that disables
    // the button on the first stops the second.
    for (; clicks > 0 && CanClick() && IsActiveAndEnabled(); --clicks) {
        GetWorld().GetAudio().Play(clickSoundId_);
        clicks_.Notify();
    }
}

void Button::Describe(TypeBuilder<Button>& b) {
    b.Field("interactable", &Button::interactable_).Field("clickSound", &Button::clickSound_);
}

}  // namespace Platform
