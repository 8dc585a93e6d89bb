/*
 * Animates the banner's scale in a routine: Show switches the object on and replaces a running
 * Play, which resizes it frame by frame and finally switches it off.
 */
#include "Sandforge/UI/Banner.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

namespace {

constexpr float kIn = 0.25f;  // seconds to pop in, overshooting a little
constexpr float kOut = 0.2f;  // seconds to shrink away

}  // namespace

void Banner::Describe(Platform::TypeBuilder<Banner>& b) {
    b.Field("_hold", &Banner::_hold).Range(0, 60).Value("Shown", &Banner::shown_);
}

void Banner::Show() {
    // Measured once only, since a restart in mid-animation would otherwise take a shrunken or
    // overshot scale for full size.
    if (!measured_) {
        rest_ = transform().LocalScale();
        measured_ = true;
    }
    ++shown_;
    gameObject().SetActive(true);
    showing_.Clear();
    showing_.Add(GetWorld().Ticker().StartRoutine(Play(), &gameObject()));
}

Platform::Routine Banner::Play() {
    const Platform::Time& time = GetWorld().GetTime();
    const float total = kIn + _hold + kOut;
    for (float elapsed = 0.0f; elapsed < total; elapsed += time.DeltaTime()) {
        float size = 1.0f;
        if (elapsed < kIn) {
            const float t = elapsed / kIn;
            // Grows to 1.12 over the first 70% of the pop, then settles to 1: t = 0.35 gives 0.56
            // and t = 0.85 gives 1.06.
            size = t < 0.7f ? t / 0.7f * 1.12f : 1.12f - (t - 0.7f) / 0.3f * 0.12f;
        } else if (elapsed > kIn + _hold) {
            size = std::max(0.0f, 1.0f - (elapsed - kIn - _hold) / kOut);
        }
        transform().SetLocalScale(rest_ * size);
        co_await Platform::NextFrame{};
    }
    transform().SetLocalScale(rest_);
    showing_.Clear();
    gameObject().SetActive(false);
}

}  // namespace Sandforge
