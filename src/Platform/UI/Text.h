#pragma once
// A text label of a canvas (counters, prices, the tutorial's hints), drawn inside its
// object's UIRect. Text3D is the same label drawn in the 3D world.

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "Platform/Core/Component.h"
#include "Platform/UI/TextAnchor.h"

namespace Platform {

template <class T>
class TypeBuilder;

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

    static void Describe(TypeBuilder<Text>& b);

private:
    std::string text_;
    float fontSize_ = 24.0f;
    glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace Platform
