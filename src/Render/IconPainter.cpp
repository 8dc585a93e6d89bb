/*
 * Turns a sprite id into a small picture made of filled shapes and strokes on an ImGui draw list.
 * Draw first asks Knows whether the id is one of its own, then builds a Canvas for the target box
 * and runs the switch case for that id. The cases give positions and sizes as fractions of a
 * square; Canvas scales them to the box and multiplies each colour by the tint just before handing
 * the shape to ImGui. Later shapes cover earlier ones, so the order of calls within a case is part
 * of the picture.
 */
#include "Render/IconPainter.h"

#include <algorithm>
#include <initializer_list>

#include <imgui.h>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "Platform/UI/Image.h"

namespace Render {
namespace {

using Platform::Image;

// These ids must be compile-time constants because they serve as case labels in Draw. Two names
// that gave the same id would stop the build there as duplicate cases.
constexpr int kCoin = Image::SpriteIdOf("Coin");
constexpr int kCash = Image::SpriteIdOf("Cash");
constexpr int kEmerald = Image::SpriteIdOf("Emerald");
constexpr int kRuby = Image::SpriteIdOf("Ruby");
constexpr int kRing = Image::SpriteIdOf("Ring");
constexpr int kTiara = Image::SpriteIdOf("Tiara");
constexpr int kRingEmerald = Image::SpriteIdOf("RingEmerald");
constexpr int kTiaraRuby = Image::SpriteIdOf("TiaraRuby");
constexpr int kFactory = Image::SpriteIdOf("Factory");
constexpr int kSellTable = Image::SpriteIdOf("SellTable");
constexpr int kDesk = Image::SpriteIdOf("Desk");
constexpr int kCraft = Image::SpriteIdOf("Craft");
constexpr int kStaff = Image::SpriteIdOf("Staff");
constexpr int kUpgrade = Image::SpriteIdOf("Upgrade");
constexpr int kCarrier = Image::SpriteIdOf("Carrier");

constexpr glm::vec4 kGreen{0.2f, 0.82f, 0.42f, 1.0f};
constexpr glm::vec4 kRed{0.9f, 0.14f, 0.26f, 1.0f};
constexpr glm::vec4 kGold{0.98f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kSilver{0.82f, 0.82f, 0.96f, 1.0f};
// White times the tint is the tint itself, so shapes drawn in this take the caller's colour.
constexpr glm::vec4 kWhite{1.0f};

glm::vec4 Lighter(glm::vec4 c) { return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), 0.4f), c.a); }
glm::vec4 Darker(glm::vec4 c) { return glm::vec4(glm::vec3(c) * 0.62f, c.a); }

/// Draws in unit coordinates of one square: (0, 0) its top-left, (1, 1) its bottom-right.
class Canvas {
public:
    // Takes the shorter side as the square's edge and centres it: a 100 by 60 box gives an edge of
    // 60, starting 20 in from the left and 0 from the top. The list is held by reference, so it
    // must outlive the canvas.
    Canvas(ImDrawList& list, glm::vec2 topLeft, glm::vec2 size, glm::vec4 tint) : list_(list), tint_(tint) {
        side_ = std::min(size.x, size.y);
        origin_ = topLeft + (size - glm::vec2(side_)) * 0.5f;
    }

    // Takes at most eight points, the size of the local array, and they must outline a convex
    // shape; the factory's saw-tooth roof is therefore built from separate triangles.
    void Poly(std::initializer_list<glm::vec2> points, glm::vec4 color) const {
        ImVec2 at[8];
        int n = 0;
        for (const glm::vec2 p : points) at[n++] = At(p);
        list_.AddConvexPolyFilled(at, n, Ink(color));
    }
    void Circle(glm::vec2 centre, float radius, glm::vec4 color) const {
        list_.AddCircleFilled(At(centre), radius * side_, Ink(color), 24);
    }
    void Ring(glm::vec2 centre, float radius, float width, glm::vec4 color) const {
        list_.AddCircle(At(centre), radius * side_, Ink(color), 24, width * side_);
    }
    void Box(glm::vec2 from, glm::vec2 to, glm::vec4 color, float rounding = 0.0f) const {
        list_.AddRectFilled(At(from), At(to), Ink(color), rounding * side_);
    }
    // Takes at most eight points. The flags argument of 0 leaves the line open, so the last point
    // is not joined to the first.
    void Line(std::initializer_list<glm::vec2> points, float width, glm::vec4 color) const {
        ImVec2 at[8];
        int n = 0;
        for (const glm::vec2 p : points) at[n++] = At(p);
        list_.AddPolyline(at, n, Ink(color), 0, width * side_);
    }

    /// A cut gem: a light table, the crown and a dark pavilion, within the box from `at` of `size`.
    void Gem(glm::vec2 at, float size, glm::vec4 color) const {
        // Maps the gem's own 0 to 1 coordinates into canvas units; Poly then maps those to the
        // screen. On the sell table (corner 0.32, 0.06, size 0.36) the bottom tip lands at y =
        // 0.06 + 0.94 * 0.36 = 0.398, just above the table top at 0.42.
        const auto p = [&](float x, float y) { return at + glm::vec2(x, y) * size; };
        Poly({p(0.28f, 0.12f), p(0.72f, 0.12f), p(0.94f, 0.4f), p(0.5f, 0.94f), p(0.06f, 0.4f)}, color);
        Poly({p(0.28f, 0.12f), p(0.72f, 0.12f), p(0.8f, 0.4f), p(0.2f, 0.4f)}, Lighter(color));
        Poly({p(0.5f, 0.94f), p(0.2f, 0.4f), p(0.5f, 0.4f)}, Darker(color));
    }
    /// A stone cut as a tall rhombus, lit from the left: a ruby reads apart from an emerald.
    void Rhombus(glm::vec2 at, float size, glm::vec4 color) const {
        const auto p = [&](float x, float y) { return at + glm::vec2(x, y) * size; };
        Poly({p(0.5f, 0.04f), p(0.86f, 0.5f), p(0.5f, 0.96f), p(0.14f, 0.5f)}, color);
        // Covers the left half of the base rhombus; the small dark facet comes last because it
        // lies across both halves.
        Poly({p(0.5f, 0.04f), p(0.5f, 0.96f), p(0.14f, 0.5f)}, Lighter(color));
        Poly({p(0.5f, 0.3f), p(0.64f, 0.5f), p(0.5f, 0.7f), p(0.36f, 0.5f)}, Darker(color));
    }
    void Crown(glm::vec4 color) const {
        Box({0.1f, 0.62f}, {0.9f, 0.84f}, color, 0.04f);
        // The spikes reach down to 0.64 while the band starts at 0.62, and this overlap leaves no
        // gap between them.
        Poly({{0.1f, 0.64f}, {0.1f, 0.34f}, {0.34f, 0.64f}}, color);
        Poly({{0.32f, 0.64f}, {0.5f, 0.14f}, {0.68f, 0.64f}}, color);
        Poly({{0.66f, 0.64f}, {0.9f, 0.34f}, {0.9f, 0.64f}}, color);
        Box({0.1f, 0.76f}, {0.9f, 0.84f}, Darker(color));
    }
    void GoldRing() const {
        Ring({0.5f, 0.6f}, 0.3f, 0.13f, kGold);
        // Darkens the outer edge: the gold stroke spans radii of about 0.235 to 0.365, and this
        // one about 0.345 to 0.375.
        Ring({0.5f, 0.6f}, 0.36f, 0.03f, Darker(kGold));
    }

private:
    ImVec2 At(glm::vec2 unit) const {
        const glm::vec2 p = origin_ + unit * side_;
        return ImVec2(p.x, p.y);
    }
    // Multiplies channel by channel, alpha included, so a tint with alpha 0.5 makes an opaque
    // colour half transparent.
    ImU32 Ink(glm::vec4 c) const {
        const glm::vec4 t = c * tint_;
        return ImGui::ColorConvertFloat4ToU32(ImVec4(t.r, t.g, t.b, t.a));
    }

    ImDrawList& list_;
    glm::vec4 tint_;
    glm::vec2 origin_;
    float side_;
};

// The head ends at y = 0.44 and the body starts at 0.5, which leaves a gap that separates them.
void Person(const Canvas& c, glm::vec4 color) {
    c.Circle({0.5f, 0.27f}, 0.17f, color);
    c.Box({0.24f, 0.5f}, {0.76f, 0.94f}, color, 0.14f);
}

}  // namespace

// This list and the switch in Draw must change together: an id missing here never reaches its
// case, and one listed without a case makes Draw return true with nothing drawn.
bool IconPainter::Knows(int id) {
    for (const int known : {kCoin, kCash, kEmerald, kRuby, kRing, kTiara, kRingEmerald, kTiaraRuby, kFactory,
                            kSellTable, kDesk, kCraft, kStaff, kUpgrade, kCarrier}) {
        if (id == known) return true;
    }
    return false;
}

bool IconPainter::Draw(ImDrawList& list, int id, glm::vec2 topLeft, glm::vec2 size, glm::vec4 tint) {
    if (!Knows(id)) return false;
    const Canvas c(list, topLeft, size, tint);
    switch (id) {
        case kCoin:
            c.Circle({0.5f, 0.5f}, 0.48f, kWhite);
            c.Ring({0.5f, 0.5f}, 0.32f, 0.08f, glm::vec4(0.72f, 0.5f, 0.05f, 1.0f));
            break;
        case kCash:
            c.Box({0.02f, 0.18f}, {0.98f, 0.82f}, kWhite, 0.08f);
            c.Ring({0.5f, 0.5f}, 0.17f, 0.07f, Darker(kWhite));
            c.Box({0.1f, 0.26f}, {0.2f, 0.74f}, Darker(kWhite));
            c.Box({0.8f, 0.26f}, {0.9f, 0.74f}, Darker(kWhite));
            break;
        case kEmerald: c.Gem({0.0f, 0.0f}, 1.0f, kGreen); break;
        case kRuby: c.Rhombus({0.0f, 0.0f}, 1.0f, kRed); break;
        case kRing:
            c.GoldRing();
            c.Circle({0.5f, 0.22f}, 0.1f, Lighter(kGold));
            break;
        case kRingEmerald:
            c.GoldRing();
            // The corner at 0.26 plus half of 0.48 centres the gem on x = 0.5; drawn after the
            // ring, it covers the top of the band.
            c.Gem({0.26f, 0.0f}, 0.48f, kGreen);
            break;
        case kTiara: c.Crown(kSilver); break;
        case kTiaraRuby:
            c.Crown(kSilver);
            c.Rhombus({0.36f, 0.5f}, 0.28f, kRed);
            break;
        case kFactory:
            c.Box({0.08f, 0.48f}, {0.92f, 0.92f}, kWhite, 0.04f);
            c.Poly({{0.08f, 0.5f}, {0.08f, 0.3f}, {0.36f, 0.5f}}, kWhite);
            c.Poly({{0.36f, 0.5f}, {0.36f, 0.3f}, {0.64f, 0.5f}}, kWhite);
            c.Box({0.68f, 0.12f}, {0.84f, 0.5f}, kWhite);
            c.Box({0.22f, 0.64f}, {0.38f, 0.78f}, Darker(kWhite));
            c.Box({0.5f, 0.64f}, {0.66f, 0.78f}, Darker(kWhite));
            break;
        case kSellTable:
            c.Box({0.04f, 0.42f}, {0.96f, 0.56f}, kWhite, 0.03f);
            c.Box({0.12f, 0.56f}, {0.22f, 0.92f}, kWhite);
            c.Box({0.78f, 0.56f}, {0.88f, 0.92f}, kWhite);
            c.Gem({0.32f, 0.06f}, 0.36f, kGreen);
            break;
        case kDesk:
            c.Box({0.12f, 0.46f}, {0.88f, 0.92f}, kWhite, 0.06f);
            c.Box({0.28f, 0.12f}, {0.72f, 0.4f}, kWhite, 0.04f);
            c.Circle({0.5f, 0.68f}, 0.12f, kGold);
            break;
        case kCraft:
            c.Box({0.12f, 0.3f}, {0.88f, 0.46f}, kWhite, 0.03f);
            c.Poly({{0.12f, 0.3f}, {0.0f, 0.3f}, {0.12f, 0.44f}}, kWhite);
            c.Box({0.38f, 0.46f}, {0.62f, 0.72f}, kWhite);
            c.Box({0.2f, 0.72f}, {0.8f, 0.88f}, kWhite, 0.03f);
            break;
        case kStaff:
            Person(c, kWhite);
            // The dark strip across the shoulders is what tells staff from the carrier, which is
            // the same figure without it.
            c.Box({0.24f, 0.5f}, {0.76f, 0.58f}, Darker(kWhite));
            break;
        case kUpgrade:
            c.Line({{0.18f, 0.56f}, {0.5f, 0.24f}, {0.82f, 0.56f}}, 0.14f, kWhite);
            // The same chevron as above, moved down by 0.28.
            c.Line({{0.18f, 0.84f}, {0.5f, 0.52f}, {0.82f, 0.84f}}, 0.14f, kWhite);
            break;
        case kCarrier: Person(c, kWhite); break;
        default: break;
    }
    return true;
}

}  // namespace Render
