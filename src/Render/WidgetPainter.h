#pragma once
// Paints single widgets onto a Dear ImGui draw list: images as tinted (optionally rounded)
// rectangles cut to their fill amount, text labels aligned in their rectangle, free
// labels, and the joystick's base and knob. Takes pixels from the screen's bottom-left
// corner and turns them into ImGui's top-left points.
/// Made for one frame on the stack; reads widgets only and allocates nothing.

#include <array>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Platform/UI/Rect.h"

struct ImDrawList;
struct ImFont;

namespace Platform {
class Image;
class Joystick;
class Text;
}  // namespace Platform

namespace Render {

class WidgetPainter {
public:
    /// `pointsPerPixel` is ImGui's display size over the screen size (below 1 on HiDPI).
    WidgetPainter(ImDrawList& list, ImFont& font, float screenHeight, glm::vec2 pointsPerPixel);

    /// `tint` multiplies the image's colour (a button that cannot be pressed is dimmed).
    void Image(const Platform::Image& image, const Platform::Rect& rect, glm::vec4 tint) const;
    /// The "Arrow" sprite: a dart pointing from the widget's local bottom edge to the middle
    /// of its top edge, given the widget's corners on the screen (UIRect::ScreenCorners).
    void Arrow(const Platform::Image& image, const std::array<glm::vec2, 4>& corners, glm::vec4 tint) const;
    /// The "Gear" sprite: a cog filling the widget's rectangle (the settings button).
    void Gear(const Platform::Image& image, const Platform::Rect& rect, glm::vec4 tint) const;
    /// A plain rounded panel: a button without an image of its own.
    void Panel(const Platform::Rect& rect, glm::vec4 color) const;
    /// `pixels` is the line height on screen; the text's backing plate goes behind it.
    void Text(const Platform::Text& text, const Platform::Rect& rect, float pixels) const;
    /// A text's lines centred on a screen point (3D labels).
    void Label(const Platform::Text& text, glm::vec2 centre, float pixels) const;
    /// The dragged joystick at the finger; while nobody drags, a faint one at `home`.
    void Joystick(const Platform::Joystick& joystick, glm::vec2 home) const;
    /// Lines from the top-left corner of `rect`.
    void Block(std::string_view text, const Platform::Rect& rect, float pixels, glm::vec4 color) const;

private:
    /// Lines placed by an alignment (0 left/bottom, 0.5 centre, 1 right/top) inside `rect`.
    /// With `back` not transparent a rounded plate behind the block of lines.
    void Lines(std::string_view text, const Platform::Rect& rect, glm::vec2 align, float pixels, glm::vec4 color,
               glm::vec4 back = glm::vec4(0.0f)) const;
    /// `rect` filled with `color`, its corners rounded by a share of its shorter side.
    void Fill(const Platform::Rect& rect, glm::vec4 color, bool rounded) const;
    glm::vec2 ToPoints(glm::vec2 pixel) const;

    ImDrawList& list_;
    ImFont& font_;
    float screenHeight_;
    glm::vec2 pointsPerPixel_;
};

}  // namespace Render
