/*
 * Runs the opening screen from its first display to the start signal: Initialize shows it and ties
 * the button to StartGame, which publishes once and then triggers the hide animation. _isStarted
 * is what keeps later presses from publishing again.
 */
#include "Sandforge/UI/UIMain.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void UIMain::Describe(Platform::TypeBuilder<UIMain>& b) {
    b.Field("_start_btn", &UIMain::_start_btn);
    b.Field("_animator", &UIMain::_animator);
    b.Value("_isStarted", &UIMain::_isStarted);
    b.Method("StartGame", &UIMain::StartGame);
    b.Method("HideCanvas", &UIMain::HideCanvas);
}

void UIMain::Initialize() {
    Show();
    // Without a button, StartGame can still be called through its entry in Describe.
    if (Platform::Button* button = _start_btn.Get()) Lifetime().Add(button->OnClick([this] { StartGame(); }));
}

void UIMain::Initialize(Data*) { NotImplemented("Initialize(Data)"); }

void UIMain::StartGame() {
    if (_isStarted) return;
    // Set first: a receiver of START_GAME may press the button again inside the publish.
    _isStarted = true;
    GetWorld().Bus().Publish(MessageService(this, StateGame::START_GAME));
    // Triggered after the publish; a screen without an animator starts the game all the same.
    if (Platform::Animator* animator = _animator.Get()) animator->SetTrigger(hide_);
}

void UIMain::HideCanvas() {
    if (Platform::Canvas* canvas = gameObject().GetComponent<Platform::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace Sandforge
