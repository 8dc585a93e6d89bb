#pragma once
// The backpack model on a carrier: its height follows the share of the backpack stack that
// is filled, easing there in `_scaleSpeed` seconds of game time; width and depth stay 1.
/// Every count change starts its own animation; on a frame the latest one writes last.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Sandforge {

class BackpackView final : public Platform::Component {
public:
    void Start() override;
    /// Animates the height to amount / max; an empty capacity eases to 0.
    void SetScale(int amount, int max);

    static void Describe(Platform::TypeBuilder<BackpackView>& b);

private:
    Platform::Routine Filling(float target);

    static constexpr float kMaxValue = 1.0f;
    static constexpr float kMinValue = 0.0f;

    Platform::Ref<Stackable> _stackable;
    /// Seconds.
    float _scaleSpeed = 0.3f;
    Platform::Transform* _transform = nullptr;
};

}  // namespace Sandforge
