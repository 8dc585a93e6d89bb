#pragma once
// A text label drawn in the 3D world at its transform, facing along the transform's
// forward, outside any canvas (a factory's counter). Font size is in world units.
/// Enabled labels are listed for the renderer (AllEnabled).

#include <span>

#include "Platform/UI/Text.h"

namespace Platform {

class Text3D final : public Text {
public:
    /// Half a metre tall unless the scene says otherwise (a screen label's 24 would be 24 m).
    Text3D() { SetFontSize(kDefaultWorldSize); }
    static constexpr float kDefaultWorldSize = 0.5f;
    ~Text3D() override;

    /// The enabled 3D labels of `world`, in enabling order.
    static std::span<const Text3D* const> AllEnabled(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
