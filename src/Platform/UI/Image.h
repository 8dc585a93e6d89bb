#pragma once
// A picture of a canvas drawn inside its object's UIRect: a named sprite tinted by a
// colour, cut to a fill amount from the left (progress bars), or drawn at the sprite's
// own pixel size when the native-size flag is set.
/// The renderer knows a sprite by its id (SpriteIdOf its name), kept with the name.

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/NameHash.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class Image final : public Component {
public:
    /// 0 shows nothing, 1 the whole picture; values outside are clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// The sprite's name, as the renderer's sprite set knows it; empty draws a plain rectangle,
    /// "Arrow" a dart pointing along the widget's local up axis that turns with it.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string_view sprite) {
        sprite_.assign(sprite);
        spriteId_ = SpriteIdOf(sprite_);
    }
    /// The id of the sprite's name, so the renderer compares numbers, not names.
    int SpriteId() const { return spriteId_; }
    static constexpr int SpriteIdOf(std::string_view name) { return NameHash::Of(name); }
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    /// From now on the renderer sizes the image by its sprite instead of its UIRect.
    void SetNativeSize() { nativeSize_ = true; }
    bool UsesNativeSize() const { return nativeSize_; }

    /// Takes the id of the sprite a scene file named.
    void OnEnable() override { spriteId_ = SpriteIdOf(sprite_); }

    static void Describe(TypeBuilder<Image>& b);

private:
    float fillAmount_ = 1.0f;
    std::string sprite_;
    int spriteId_ = SpriteIdOf("");
    glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
    bool nativeSize_ = false;
};

}  // namespace Platform
