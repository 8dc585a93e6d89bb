#pragma once
// A text label drawn in the 3D world at its transform, facing along the transform's
// forward, outside any canvas (a factory's counter). Font size is in world units.
/// Enabled labels are listed for the renderer (AllEnabled). The engine's label layout
/// sets each frame where on the screen the label is drawn, and its line height there.

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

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

    /// Placement of this frame: the lines' centre and line height in screen pixels.
    glm::vec2 ScreenCentre() const { return screenCentre_; }
    float ScreenPixels() const { return screenPixels_; }
    bool IsPlacedOnScreen() const { return placedOnScreen_; }
    void SetPlacement(glm::vec2 centre, float pixels, bool onScreen) {
        screenCentre_ = centre;
        screenPixels_ = pixels;
        placedOnScreen_ = onScreen;
    }

    void OnEnable() override;
    void OnDisable() override;

    /// What the label layout found of the labels around this one: whether it hangs under
    /// another label (a caption, placed with it) and whether captions hang under it. It holds
    /// while the parent and both objects' structure versions stay those it was found with.
    struct Nesting {
        const Transform* parent = nullptr;
        std::uint32_t parentVersion = 0;
        std::uint32_t ownVersion = 0;
        bool known = false;
        bool caption = false;
        bool captioned = false;
    };
    Nesting& LayoutNesting() { return nesting_; }

private:
    Nesting nesting_;
    glm::vec2 screenCentre_{0.0f};
    float screenPixels_ = 0.0f;
    bool placedOnScreen_ = false;
};

}  // namespace Platform
