#pragma once
// Parameterless switches for animation events: at a chosen frame of an animation they turn
// off the animated object, its animator, or both.

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class DisableMe final : public Platform::Component {
public:
    /// Deactivates the own object if its own flag is on.
    void SetDisabaleGameObject();
    /// Disables the own object's animator, if it has one that is enabled.
    void DisableAnimator();
    void SetDisableAnimator() { DisableAnimator(); }
    void SetDisableAnimatorAndGameObject();

    static void Describe(Platform::TypeBuilder<DisableMe>& b);
};

}  // namespace Sandforge
