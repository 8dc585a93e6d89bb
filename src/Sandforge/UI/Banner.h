#pragma once
// A message across the screen for a moment: "Worker hired!" when the staff room is bought.
// It pops in, stays `_hold` seconds and shrinks away, then switches its object off.
/// Shown again while on show, it starts over.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class Banner final : public Platform::Component {
public:
    void Show();
    /// Times shown in this run, for reports.
    int Shown() const { return shown_; }

    static void Describe(Platform::TypeBuilder<Banner>& b);

private:
    Platform::Routine Play();

    float _hold = 1.6f;
    glm::vec3 rest_{1.0f};
    bool measured_ = false;
    int shown_ = 0;
    Platform::SubscriptionBag showing_;
};

}  // namespace Sandforge
