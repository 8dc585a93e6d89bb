/*
 * Runs one tutorial step that points an arrow at a target once a stack holds something and removes
 * it when the stack is empty again. Start sets the watch, OnCount reacts to each change, and
 * Retire ends the watch and disables the component.
 */
#include "Sandforge/Tutor/FollowTutor.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Sandforge/Tutor/TutorTask.h"

namespace Sandforge {

void FollowTutor::Describe(Platform::TypeBuilder<FollowTutor>& b) {
    b.Field("_table", &FollowTutor::_table)
        .Field("_tutor", &FollowTutor::_tutor)
        .Field("_text", &FollowTutor::_text)
        .Field("_target", &FollowTutor::_target)
        .Value("_isTake", &FollowTutor::_isTake);
}

void FollowTutor::Start() {
    Platform::World& world = GetWorld();
    const Stackable* stack = _table.Get();
    // A missing key reads as 1, so the step runs until a 0 has been stored.
    if (world.Settings().GetInt(kTakeKey, 1) == 0 || stack == nullptr) {
        Retire();
        return;
    }
    // One watch serves both reactions: positive counts point, an empty stack lets go.
    disposable_.Add(world.Ticker().Observe(stack->CurrentCountStack, [this](int count) { OnCount(count); }));
}

void FollowTutor::OnCount(int count) {
    if (count > 0) {
        // A tutorial that has been removed leaves the arrow alone.
        if (TutorTask* tutor = _tutor.Get()) tutor->SetNewTask(_target.Get(), _text);
        // Stored at the first item, not at the end, so a later start retires at once even if the
        // stack was never emptied.
        GetWorld().Settings().SetInt(kTakeKey, 0);
        _isTake = true;
    } else if (count == 0 && _isTake) {
        // `_isTake` keeps an initially empty stack from ending the step: counts 0, 2, 0 do
        // nothing, point the arrow, then retire.
        StopFollow();
    }
}

void FollowTutor::StopFollow() {
    if (TutorTask* tutor = _tutor.Get()) tutor->DeactiveArrow();
    Retire();
}

void FollowTutor::Retire() {
    disposable_.Dispose();
    SetEnabled(false);
}

}  // namespace Sandforge
