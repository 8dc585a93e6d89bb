/*
 * Drives position, scale and opacity of a label from one routine. Show sets the text and replaces
 * a running Rise, which works from the measured scale and colours and switches the object off at
 * the end.
 */
#include "Sandforge/UI/FloatingText.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Text.h"

namespace Sandforge {

namespace {

constexpr float kPopShare = 0.15f;  // of the duration: the pop in, from small to a little past full size
constexpr float kFadeShare = 0.4f;  // of the duration: the fade at the end

}  // namespace

void FloatingText::Describe(Platform::TypeBuilder<FloatingText>& b) {
    b.Field("_text", &FloatingText::_text)
        .Field("_rise", &FloatingText::_rise)
        .Field("_duration", &FloatingText::_duration)
        .Range(0.05, 10);
}

void FloatingText::Show(std::string_view text, glm::vec3 at) {
    Platform::Text* label = _text.Get();
    if (label == nullptr) return;
    // Measured on the first call only: Rise leaves the label's colours faded, so later readings
    // would be too faint.
    if (!measured_) {
        rest_ = transform().LocalScale();
        ink_ = label->Color();
        plate_ = label->BackColor();
        measured_ = true;
    }
    label->SetText(text);
    gameObject().SetActive(true);
    rising_.Clear();
    rising_.Add(GetWorld().Ticker().StartRoutine(Rise(at), &gameObject()));
}

Platform::Routine FloatingText::Rise(glm::vec3 from) {
    const Platform::Time& time = GetWorld().GetTime();
    for (float elapsed = 0.0f; elapsed < _duration; elapsed += time.DeltaTime()) {
        Platform::Text* label = _text.Get();
        if (label == nullptr) break;
        const float t = elapsed / _duration;
        // Rises fast and slows towards the top: at t = 0.5 it has covered 0.75 of _rise.
        transform().SetPosition(from + glm::vec3(0.0f, _rise * (1.0f - (1.0f - t) * (1.0f - t)), 0.0f));
        // Grows from 0.5 to 1.2 at t = 0.15, then shrinks to 1 by t = 0.25 and stays there.
        const float pop = t < kPopShare ? 0.5f + 0.7f * t / kPopShare : std::max(1.0f, 1.2f - (t - kPopShare) * 2.0f);
        transform().SetLocalScale(rest_ * pop);
        // Stays at 1 until t = 0.6, then falls; t = 0.8 gives 0.5.
        const float fade = std::clamp((1.0f - t) / kFadeShare, 0.0f, 1.0f);
        label->SetColor(glm::vec4(glm::vec3(ink_), ink_.a * fade));
        label->SetBackColor(glm::vec4(glm::vec3(plate_), plate_.a * fade));
        co_await Platform::NextFrame{};
    }
    transform().SetLocalScale(rest_);
    rising_.Clear();
    gameObject().SetActive(false);
}

}  // namespace Sandforge
