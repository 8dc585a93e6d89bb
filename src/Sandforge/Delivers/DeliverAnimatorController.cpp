/*
 * Turns a carrier's state into animator parameters. Start applies the hand count and the vacuum
 * flag once and then subscribes to both, while Run sends the length of the movement direction on
 * the ticker's AfterFrame. Swings come from a routine that StartHitAnimation launches and
 * StopHitAnimation ends through _isRock; disposobles_ holds that routine, and its count tells
 * whether one is running.
 */
#include "Sandforge/Delivers/DeliverAnimatorController.h"

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Movable/Movable.h"

namespace Sandforge {

namespace {
// Slower than this counts as standing still, for a swing.
constexpr float kStillSpeed = 0.1f;
// The hit routine's timer starts here, so the first swing can come at once.
constexpr double kFirstSwingAtOnce = 99.0;
}  // namespace

void DeliverAnimatorController::Describe(Platform::TypeBuilder<DeliverAnimatorController>& b) {
    b.Field("_movable", &DeliverAnimatorController::_movable)
        .Field("_animator", &DeliverAnimatorController::_animator)
        .Field("_deliver", &DeliverAnimatorController::_deliver)
        .Field("_vacuumObject", &DeliverAnimatorController::_vacuumObject)
        .Field("_extraVacuumObject", &DeliverAnimatorController::_extraVacuumObject)
        .Field("_cooldownHit", &DeliverAnimatorController::_cooldownHit);
    b.Value("IsHit", &DeliverAnimatorController::IsHit)
        .Value("_isHold", &DeliverAnimatorController::_isHold)
        .Value("_isRock", &DeliverAnimatorController::_isRock);
}

void DeliverAnimatorController::Start() {
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    Lifetime().Add(ticker.AfterFrame([this] { Run(); }));
    Deliver* deliver = _deliver.Get();
    // Run is already hooked up here, so the speed still reaches the animator without a Deliver.
    if (deliver == nullptr) return;
    if (Stackable* hands = deliver->HandStack()) {
        CheckForSetAnimState(hands->CurrentCountStack);
        Lifetime().Add(ticker.Observe(hands->CurrentCountStack, [this](int amount) { CheckForSetAnimState(amount); }));
    }
    SetVacuum(deliver->InVacuumZone);
    Lifetime().Add(ticker.Observe(deliver->InVacuumZone, [this](bool value) { SetVacuum(value); }));
}

void DeliverAnimatorController::Run() {
    const Movable* movable = _movable.Get();
    Platform::Animator* animator = _animator.Get();
    if (movable != nullptr && animator != nullptr) animator->SetFloat(_speed, glm::length(movable->GetDir()));
}

// _isHold remembers the last pose sent, so the animator is written only on a change: counts 0, 1,
// 2, 0 send true once at 1 and false once at the end.
void DeliverAnimatorController::CheckForSetAnimState(int amount) {
    if (amount > 0 && !_isHold) {
        _isHold = true;
        SetBoolValue(kHolding, true);
    } else if (amount == 0 && _isHold) {
        _isHold = false;
        SetBoolValue(kHolding, false);
    }
}

// Without the main gear neither the extra object nor the animator is touched. The animator flag is
// written only when the gear itself switches.
void DeliverAnimatorController::SetVacuum(bool value) {
    Platform::GameObject* gear = _vacuumObject.Get();
    if (gear == nullptr) return;
    if (Platform::GameObject* extra = _extraVacuumObject.Get()) {
        if (extra->ActiveInHierarchy() != value) extra->SetActive(value);
    }
    if (gear->ActiveInHierarchy() != value) {
        gear->SetActive(value);
        SetBoolValue(kVacuum, value);
    }
}

void DeliverAnimatorController::SetBoolValue(int id, bool value) {
    if (Platform::Animator* animator = _animator.Get()) animator->SetBool(id, value);
}

void DeliverAnimatorController::StartHitAnimation() {
    // An entry in the bag is a routine still running, even one already told to stop.
    if (disposobles_.Count() > 0) return;
    disposobles_.Add(GetWorld().Ticker().StartRoutine(HitAnimation(), &gameObject()));
}

Platform::Routine DeliverAnimatorController::HitAnimation() {
    const Platform::Time& time = GetWorld().GetTime();
    _isRock = true;
    double t = kFirstSwingAtOnce;
    for (;;) {
        if (!_isRock) {
            // A swing of the last step is over: it must not read as one forever.
            IsHit = false;
            // An empty bag lets StartHitAnimation pass its count check again.
            disposobles_.Clear();
            co_return;
        }
        // The timer also runs while the carrier moves. With a cooldown of 1.0 the first pass has t
        // just above 99 and can swing; t then restarts at 0, and if the carrier is walking when
        // the second is up, the swing comes on the first still frame.
        t += time.DeltaTime();
        const Movable* movable = _movable.Get();
        const bool still = movable == nullptr || glm::length(movable->GetDir()) < kStillSpeed;
        if (Platform::Time::Passed(t, _cooldownHit) && still) {
            t = 0.0;
            if (Platform::Animator* animator = _animator.Get()) animator->SetTrigger(kHit);
            IsHit = true;
        } else {
            IsHit = false;
        }
        co_await Platform::NextFrame{};
    }
}

}  // namespace Sandforge
