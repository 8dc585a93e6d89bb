/*
 * Turns count changes of the watched stack into a smoothly changing model height. Start subscribes
 * to the count, the observer hands it to SetScale with the current maximum, and SetScale starts a
 * Filling routine that writes the scale frame by frame.
 */
#include "Sandforge/Stack/Views/BackpackView.h"

#include <algorithm>

#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void BackpackView::Describe(Platform::TypeBuilder<BackpackView>& b) {
    b.Field("_stackable", &BackpackView::_stackable);
    b.Field("_scaleSpeed", &BackpackView::_scaleSpeed);
}

void BackpackView::Start() {
    _transform = &transform();
    if (Stackable* stack = _stackable.Get()) {
        Lifetime().Add(GetWorld().Ticker().Observe(stack->CurrentCountStack, [this](int count) {
            // The stack is looked up again at each change because it may be gone by then.
            if (const Stackable* watched = _stackable.Get()) SetScale(count, watched->MaxCountStack.Value());
        }));
    }
}

void BackpackView::SetScale(int amount, int max) {
    // The casts keep the fraction: 3 of 12 gives 0.25, where integer division would give 0.
    const float target = max > 0 ? static_cast<float>(amount) / static_cast<float>(max) : 0.0f;
    GetWorld().Ticker().StartRoutine(Filling(target), &gameObject());
}

Platform::Routine BackpackView::Filling(float target) {
    const Platform::Time& time = GetWorld().GetTime();
    Platform::Transform& model = _transform != nullptr ? *_transform : transform();
    // Starting from the present height lets a new animation take over from an unfinished one
    // without a jump.
    const float start = model.LocalScale().y;
    // No final write: the model keeps the last eased height, within a frame of the target.
    for (double elapsed = 0.0; !Platform::Time::Reached(elapsed, _scaleSpeed); elapsed += time.DeltaTime()) {
        const float eased = static_cast<float>(elapsed / _scaleSpeed);
        // Halfway from 0.2 to 0.8 this gives 0.5; a count above the maximum gives a target over 1,
        // but the height stops at 1.
        const float y = std::clamp(start + (target - start) * eased, kMinValue, kMaxValue);
        model.SetLocalScale(glm::vec3(1.0f, y, 1.0f));
        co_await Platform::NextFrame{};
    }
}

}  // namespace Sandforge
