/*
 * Holds the bookkeeping and the movement that the concrete piles share. An item accepted through
 * AcceptOntoPile is counted at once, flown to the stack point by a routine, and listed in Stacks
 * only on arrival. RemoveObject reverses the count, drops the item from the list and can start one
 * routine per item above to close the gap. The routines take turns through the items' isBusy
 * flags, so a path that sets the flag must also clear it.
 */
#include "Sandforge/Stack/Piles/Stackable.h"

#include <algorithm>
#include <cassert>

#include <glm/common.hpp>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Pool/PoolObjectBase.h"
#include "Sandforge/Sound/SoundDesign.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Viewable.h"

namespace Sandforge {

void Stackable::Describe(Platform::TypeBuilder<Stackable>& b) {
    b.Field("_speedToPlace", &Stackable::_speedToPlace)
        .Field("_speedToStack", &Stackable::_speedToStack)
        .Field("_stackPoint", &Stackable::_stackPoint)
        .Field("_view", &Stackable::_view)
        .Field("curve", &Stackable::curve)
        .Value("CurrentCountStack", &Stackable::CurrentCountStack)
        .Value("MaxCountStack", &Stackable::MaxCountStack)
        .Value("Count", [](const Stackable& s) { return s.GetCount(); });
}

StackObject* Stackable::GetProduct() { return Stacks.empty() ? nullptr : Stacks.back(); }

// Zero stands for an empty pile as well as for a single item; GetProduct(0) tells them apart by
// returning null.
int Stackable::GetLastIndexProduct() { return Stacks.empty() ? 0 : GetCount() - 1; }

// Only finds the item; it stays listed and counted until RemoveObject is called.
StackObject* Stackable::GetProduct(ProductType type) {
    for (auto it = Stacks.rbegin(); it != Stacks.rend(); ++it) {
        StackObject* item = *it;
        const PoolObjectBase* product = item->Product();
        if (product == nullptr || product->GetProductType() != type) continue;
        if (!item->gameObject().ActiveSelf()) item->gameObject().SetActive(true);
        return item;
    }
    return nullptr;
}

StackObject* Stackable::GetProduct(int index) {
    assert(index >= 0);
    return index < GetCount() ? Stacks[static_cast<std::size_t>(index)] : nullptr;
}

void Stackable::RemoveObject(StackObject* stackObject, bool isSorted) {
    const auto it = std::find(Stacks.begin(), Stacks.end(), stackObject);
    const int index = it == Stacks.end() ? -1 : static_cast<int>(it - Stacks.begin());
    // Counted down even when not listed: the quarry's endless source lists nothing.
    CurrentCountStack = CurrentCountStack - 1;
    if (index < 0) return;
    Stacks.erase(it);
    // Taking B out of A, B, C, D leaves C at index 1 and D at index 2, so sorting starts at 1.
    if (isSorted) SortedStack(index);
}

void Stackable::SortedStack(int start) {
    for (int i = start; i < GetCount(); ++i) Run(MoveToSort(i));
}

// Either number changing refreshes the display with both. The view is fetched again on each change
// because it may be gone by then.
void Stackable::Init() {
    if (!_view) return;
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    Lifetime().Add(ticker.Observe(CurrentCountStack, [this](int current) {
        if (Viewable* view = _view.Get()) view->RefreshValue(current, MaxCountStack);
    }));
    Lifetime().Add(ticker.Observe(MaxCountStack, [this](int max) {
        if (Viewable* view = _view.Get()) view->RefreshValue(CurrentCountStack, max);
    }));
}

void Stackable::SetLandFeedback(Platform::SoundId sound, bool pulse) {
    landSound_ = sound;
    landPulse_ = pulse;
}

// The pitch comes from the listed count, so call this after the item has been added to Stacks: the
// fourth item sounds at height 4.
void Stackable::Landed(const Platform::Transform& item) {
    Platform::World& world = GetWorld();
    if (landSound_ != Platform::kNoSound) {
        world.GetAudio().PlayAt(landSound_, item.Position(), SoundDesign::PitchForHeight(GetCount()));
    }
    if (landPulse_) world.GetHaptics().Pulse(Platform::HapticPulse::Light);
}

Platform::Transform& Stackable::StackPointOrSelf() {
    Platform::Transform* point = _stackPoint.Get();
    return point != nullptr ? *point : transform();
}

float Stackable::DeltaTime() const { return GetWorld().GetTime().DeltaTime(); }

Platform::Subscription Stackable::Run(Platform::Routine routine) {
    return GetWorld().Ticker().StartRoutine(std::move(routine), &gameObject());
}

// Checks neither null nor capacity; the caller must do both first. Counting before the flight lets
// the next capacity check see items still in the air.
bool Stackable::AcceptOntoPile(StackObject* object, bool alignRotation) {
    Platform::GameObject& item = object->gameObject();
    if (!item.ActiveSelf()) item.SetActive(true);
    CurrentCountStack = CurrentCountStack + 1;
    Run(PlaceOnPile(object, alignRotation));
    return true;
}

void Stackable::MoveAlong(Platform::Transform& item, glm::vec3 from, glm::vec3 to, double t, float duration) {
    // With a duration of 0.05, t = 0.02 gives 0.4 and t = 0.08 is held at 1. A zero duration goes
    // straight to the end instead of dividing by zero.
    const float fraction = duration > 0.0f ? glm::clamp(static_cast<float>(t / duration), 0.0f, 1.0f) : 1.0f;
    item.SetPosition(glm::mix(from, to, fraction));
}

glm::vec3 Stackable::Detach(Platform::Transform& item) {
    const glm::vec3 start = item.Position();
    item.SetParent(nullptr);
    item.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return start;
}

bool Stackable::PlaceFlightStep(Platform::Transform& item, glm::vec3 from, const Platform::Transform& to,
                                double t) const {
    // The last step falls short of the target, so the caller must set the final position itself.
    if (Platform::Time::Reached(t, _speedToPlace)) return false;
    MoveAlong(item, from, to.Position(), t, _speedToPlace);
    return true;
}

// Runs in two stages, each with its own duration: a flight to the stack point, then settling on
// the item that is on top at that moment.
Platform::Routine Stackable::PlaceOnPile(StackObject* item, bool alignRotation) {
    Platform::Transform& moved = item->transform();
    moved.SetParent(nullptr);  // keeps the world position
    const glm::vec3 startPos = moved.Position();
    while (item->isBusy) co_await Platform::NextFrame{};
    item->isBusy = true;

    Platform::Transform& stackPoint = StackPointOrSelf();
    for (double t = 0.0; PlaceFlightStep(moved, startPos, stackPoint, t); t += DeltaTime()) {
        co_await Platform::NextFrame{};
    }

    // The pile order is arrival order: the item lands on whatever is on top now.
    Platform::Transform& target = Stacks.empty() ? stackPoint : Stacks.back()->UpPoint();
    // Added only after the target is chosen, or the item would be told to rest on itself. From
    // here on, the next arrival lands on this one even while it is settling.
    Stacks.push_back(item);
    // The target is read once per step: it may move with its carrier.
    glm::vec3 to = target.Position();
    // Both ends begin at the same point, so on a still pile the item is in its place from the
    // first step; on a moving one it is drawn towards where the target is now.
    const glm::vec3 settleFrom = to;
    for (double t = 0.0; !Platform::Time::Reached(t, _speedToStack); t += DeltaTime()) {
        MoveAlong(moved, settleFrom, to, t, _speedToStack);
        co_await Platform::NextFrame{};
        to = target.Position();
    }
    moved.SetPosition(to);
    moved.SetParent(&transform());
    if (alignRotation) moved.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    item->isBusy = false;
    Landed(moved);
}

Platform::Routine Stackable::MoveToSort(int index) {
    // The item and the one below are picked at the first step, not at the start: another
    // take in the same swap may have changed the pile since.
    StackObject* item = GetProduct(index);
    // Further removals can leave this index past the top, and then there is nothing to move.
    if (item == nullptr) co_return;
    StackObject* below = index == 0 ? nullptr : GetProduct(index - 1);
    // Set before waiting for the item below, so the item above waits for this one in turn.
    // Otherwise it would settle on a spot that is about to move.
    item->isBusy = true;
    // Items above the gap settle bottom-up: each waits for the one below it.
    if (below != nullptr) {
        while (below->isBusy) co_await Platform::NextFrame{};
    }
    Platform::Transform& target = below != nullptr ? below->UpPoint() : StackPointOrSelf();
    Platform::Transform& moved = item->transform();
    const glm::vec3 start = moved.Position();
    for (double t = 0.0; !Platform::Time::Reached(t, _speedToStack);) {
        co_await Platform::NextFrame{};
        // The target is read again each frame, so the item keeps up with a pile that is being
        // carried.
        MoveAlong(moved, start, target.Position(), t, _speedToStack);
        t += DeltaTime();
    }
    moved.SetPosition(target.Position());
    // Cleared only once the item is in its final place, which releases the routine waiting above
    // it.
    item->isBusy = false;
}

}  // namespace Sandforge
