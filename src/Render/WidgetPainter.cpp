/*
 * Paints single HUD widgets into an ImGui draw list. Callers pass rectangles and positions in
 * screen pixels with y growing upwards, while ImGui wants points with y growing downwards, so
 * positions go through ToPoints and lengths are multiplied by the points-per-pixel scale. Images
 * without a known icon and panels end in Fill; the three text entry points differ only in the
 * rectangle, alignment and colours they hand to Lines. Shapes added later cover earlier ones, so
 * the order of the calls within a method matters.
 */
#include "Render/WidgetPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include <imgui.h>
#include <glm/common.hpp>

#include "Platform/UI/Image.h"
#include "Platform/UI/Joystick.h"
#include "Platform/UI/Text.h"
#include "Render/IconPainter.h"

namespace Render {
namespace {

// ImGui packs each channel into 8 bits and clamps it to 0..1 first, so a tint above 1 cannot wrap
// around.
ImU32 ToColor(glm::vec4 c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImVec2 ToVec(glm::vec2 v) { return ImVec2(v.x, v.y); }

constexpr float kArrowNotch = 0.3f;    // of the arrow's length, from its base
constexpr float kShadowOffset = 1.5f;  // points: a soft drop shadow keeps text readable over the world
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.45f};

}  // namespace

WidgetPainter::WidgetPainter(ImDrawList& list, ImFont& font, float screenHeight, glm::vec2 pointsPerPixel)
    : list_(list), font_(font), screenHeight_(screenHeight), pointsPerPixel_(pointsPerPixel) {}

// Flips y before scaling: on a screen 1000 pixels high at 0.5 points per pixel, pixel (100, 900)
// becomes point (50, 50).
glm::vec2 WidgetPainter::ToPoints(glm::vec2 pixel) const {
    return glm::vec2(pixel.x, screenHeight_ - pixel.y) * pointsPerPixel_;
}

void WidgetPainter::Image(const Platform::Image& image, const Platform::Rect& rect, glm::vec4 tint) const {
    const float fill = image.FillAmount();
    if (fill <= 0.0f) return;
    // Icons are drawn whole at any fill above zero; the partial cut below applies to panels and
    // bars only.
    if (IconPainter::Knows(image.SpriteId())) {
        const glm::vec2 topLeft = ToPoints(glm::vec2(rect.min.x, rect.max.y));
        IconPainter::Draw(list_, image.SpriteId(), topLeft, rect.Size() * pointsPerPixel_, image.Color() * tint);
        return;
    }
    // The fill runs from left to right: a bar from x = 100 to 300 at fill 0.25 ends at x = 150.
    const Platform::Rect cut{rect.min, glm::vec2(rect.min.x + rect.Size().x * fill, rect.max.y)};
    // Named sprites are the game's rounded panels and bars; an empty name is a plain rectangle.
    Fill(cut, image.Color() * tint, !image.Sprite().empty());
}

// Corners 0 and 1 are the ends of the base, 2 and 3 those of the tip side. Each corner is
// converted by itself, so a rotated rectangle works as well.
void WidgetPainter::Arrow(const Platform::Image& image, const std::array<glm::vec2, 4>& corners, glm::vec4 tint) const {
    // A dart: the base is cut in towards the tip, so the point reads at any turn.
    const glm::vec2 tip = (corners[2] + corners[3]) * 0.5f;
    const glm::vec2 notch = glm::mix((corners[0] + corners[1]) * 0.5f, tip, kArrowNotch);
    const ImU32 color = ToColor(image.Color() * tint);
    // The notch makes the outline concave, so it is split into two triangles that share the edge
    // from notch to tip.
    list_.AddTriangleFilled(ToVec(ToPoints(corners[0])), ToVec(ToPoints(tip)), ToVec(ToPoints(notch)), color);
    list_.AddTriangleFilled(ToVec(ToPoints(notch)), ToVec(ToPoints(tip)), ToVec(ToPoints(corners[1])), color);
}

void WidgetPainter::Gear(const Platform::Image& image, const Platform::Rect& rect, glm::vec4 tint) const {
    constexpr int kTeeth = 8;
    const glm::vec2 centre = ToPoints(rect.Center());
    // The shorter side sets the radius, which keeps the gear round and inside a rectangle that is
    // not square.
    const float radius = std::min(rect.Size().x * pointsPerPixel_.x, rect.Size().y * pointsPerPixel_.y) * 0.5f;
    const ImU32 color = ToColor(image.Color() * tint);
    // The teeth stand on a thick ring, whose open middle shows what lies behind.
    for (int i = 0; i < kTeeth; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kTeeth;
        const glm::vec2 out(std::cos(angle), std::sin(angle));
        const glm::vec2 side(-out.y, out.x);
        // Each tooth starts at 0.55 of the radius, inside the ring, so no gap shows between them,
        // and narrows towards the rim.
        const glm::vec2 base = centre + out * (radius * 0.55f);
        const glm::vec2 tip = centre + out * radius;
        const ImVec2 tooth[4] = {ToVec(base - side * (radius * 0.2f)), ToVec(tip - side * (radius * 0.14f)),
                                 ToVec(tip + side * (radius * 0.14f)), ToVec(base + side * (radius * 0.2f))};
        list_.AddConvexPolyFilled(tooth, 4, color);
    }
    // The stroke is centred on its radius, so the ring covers about 0.35 to 0.69 of the gear's
    // radius and the hole is what remains inside.
    list_.AddCircle(ToVec(centre), radius * 0.52f, color, 32, radius * 0.34f);
}

void WidgetPainter::Panel(const Platform::Rect& rect, glm::vec4 color) const { Fill(rect, color, true); }

void WidgetPainter::Fill(const Platform::Rect& rect, glm::vec4 color, bool rounded) const {
    // With y pointing up in pixels, the top left corner pairs min.x with max.y; using min for both
    // would turn the rectangle upside down.
    const glm::vec2 topLeft = ToPoints(glm::vec2(rect.min.x, rect.max.y));
    const glm::vec2 bottomRight = ToPoints(glm::vec2(rect.max.x, rect.min.y));
    const glm::vec2 size = bottomRight - topLeft;
    // Corners follow the shorter side: a 200 by 40 bar gets a radius of 12, and a nearly empty one
    // gets smaller corners.
    const float rounding = rounded ? std::min(size.x, size.y) * 0.3f : 0.0f;
    list_.AddRectFilled(ToVec(topLeft), ToVec(bottomRight), ToColor(color), rounding);
}

void WidgetPainter::Text(const Platform::Text& text, const Platform::Rect& rect, float pixels) const {
    Lines(text.GetText(), rect, Platform::AlignmentOf(text.Alignment()), pixels, text.Color(), text.BackColor());
}

void WidgetPainter::Label(const Platform::Text& text, glm::vec2 centre, float pixels) const {
    // A rectangle of zero size with centred alignment makes the text spread evenly around the
    // point.
    Lines(text.GetText(), Platform::Rect{centre, centre}, glm::vec2(0.5f), pixels, text.Color(), text.BackColor());
}

void WidgetPainter::Block(std::string_view text, const Platform::Rect& rect, float pixels, glm::vec4 color) const {
    // Alignment y counts from the bottom, so (0, 1) means top left.
    Lines(text, rect, glm::vec2(0.0f, 1.0f), pixels, color);
}

void WidgetPainter::Lines(std::string_view text, const Platform::Rect& rect, glm::vec2 align, float pixels,
                          glm::vec4 color, glm::vec4 back) const {
    if (text.empty() || pixels <= 0.0f || color.a <= 0.0f) return;
    const float size = pixels * pointsPerPixel_.y;
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    // The block of lines sits at the alignment point of the rectangle, in points from the top.
    const glm::vec2 topLeft = ToPoints(glm::vec2(rect.min.x, rect.max.y));
    const glm::vec2 extent = rect.Size() * pointsPerPixel_;
    // Alignment shares out the space left over: two lines of 20 in a height of 100, centred, start
    // 30 below the top. Text taller than its rectangle makes this negative and spills over the
    // edges.
    float y = topLeft.y + (1.0f - align.y) * (extent.y - size * static_cast<float>(lineCount));
    // The plate goes in before any text so that it lies behind it, which is why the widest line
    // has to be measured in a separate pass.
    if (back.a > 0.0f) {
        float widest = 0.0f;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            widest = std::max(widest,
                              font_.CalcTextSizeA(size, FLT_MAX, 0.0f, text.data() + start, text.data() + end).x);
            start = end + 1;
        }
        const float x = topLeft.x + align.x * (extent.x - widest);
        const glm::vec2 pad = size * glm::vec2(Platform::Text::kPlatePadX, Platform::Text::kPlatePadY);
        const glm::vec2 from = glm::vec2(x, y) - pad;
        const glm::vec2 to = glm::vec2(x + widest, y + size * static_cast<float>(lineCount)) + pad;
        list_.AddRectFilled(ToVec(from), ToVec(to), ToColor(back), std::min(to.x - from.x, to.y - from.y) * 0.3f);
    }
    const ImU32 ink = ToColor(color);
    // The shadow's alpha is multiplied by the text's, so both fade out together.
    const ImU32 shadow = ToColor(glm::vec4(kShadow.r, kShadow.g, kShadow.b, kShadow.a * color.a));
    std::size_t start = 0;
    while (start <= text.size()) {
        // The last line has no newline, so the end is capped at the text's size; start then moves
        // one past it and the loop stops. A trailing newline yields one more, empty line, matching
        // lineCount.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const char* begin = text.data() + start;
        const char* finish = text.data() + end;
        const float width = font_.CalcTextSizeA(size, FLT_MAX, 0.0f, begin, finish).x;
        // Every line is aligned by its own width, so centred text stays centred line by line.
        const float x = topLeft.x + align.x * (extent.x - width);
        list_.AddText(&font_, size, ImVec2(x + kShadowOffset, y + kShadowOffset), shadow, begin, finish);
        list_.AddText(&font_, size, ImVec2(x, y), ink, begin, finish);
        y += size;
        start = end + 1;
    }
}

void WidgetPainter::Joystick(const Platform::Joystick& joystick, glm::vec2 home) const {
    // One scale serves both axes, so the ring stays a circle.
    const float radius = joystick.Range() * pointsPerPixel_.y;
    if (!joystick.IsVisible()) {
        // Where a thumb would rest: a faint ring says the screen can be dragged.
        const ImVec2 rest = ToVec(ToPoints(home));
        list_.AddCircleFilled(rest, radius, ToColor(glm::vec4(0.0f, 0.0f, 0.0f, 0.1f)), 48);
        list_.AddCircle(rest, radius, ToColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.3f)), 48, 3.0f);
        list_.AddCircleFilled(rest, radius * 0.42f, ToColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.25f)), 32);
        return;
    }
    // While visible, the ring and knob follow the joystick's own positions and home is ignored;
    // the knob is added last to stay on top.
    const ImVec2 base = ToVec(ToPoints(joystick.BasePosition()));
    const ImVec2 knob = ToVec(ToPoints(joystick.KnobPosition()));
    list_.AddCircleFilled(base, radius, ToColor(glm::vec4(0.0f, 0.0f, 0.0f, 0.25f)), 48);
    list_.AddCircle(base, radius, ToColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.6f)), 48, 3.0f);
    list_.AddCircleFilled(knob, radius * 0.42f, ToColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.85f)), 32);
}

}  // namespace Render
