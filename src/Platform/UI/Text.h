#pragma once
// A text label of a canvas (counters, prices, the tutorial's hints), drawn inside its
// object's UIRect. Text3D is the same label drawn in the 3D world. A backing colour puts
// a rounded plate behind the lines, sized to them, so a label of any length reads over
// whatever lies behind it; an empty text shows no plate.

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Platform/UI/TextAnchor.h"

namespace Platform {

class Text : public Component {
public:
    const std::string& GetText() const { return text_; }
    /// Assigning reuses the string's storage, so a counter updated every frame allocates nothing.
    void SetText(std::string_view text) { text_.assign(text); }
    /// Pixels for a canvas label; world units (the height of a line) for Text3D.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    TextAnchor Alignment() const { return alignment_; }
    /// Around the lines, in line heights: how far the plate reaches past them.
    static constexpr float kPlatePadX = 0.35f;
    static constexpr float kPlatePadY = 0.12f;
    /// Transparent (the default) for no plate.
    glm::vec4 BackColor() const { return backColor_; }
    void SetBackColor(glm::vec4 color) { backColor_ = color; }

    static void Describe(TypeBuilder<Text>& b);

private:
    std::string text_;
    float fontSize_ = 24.0f;
    glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    glm::vec4 backColor_{0.0f};
};

}  // namespace Platform
