#pragma once
// The HUD's pictures, drawn from a few flat shapes instead of bitmaps: the coin and the
// banknote, each product (emerald, ruby, ring, tiara and the two crafted pieces), and
// the glyphs of what a purchase spot buys (factory, sell table, cash desk, crafting
// station, staff, upgrade) and of a carrier. Each keeps its own colours, multiplied by
// the image's tint (glyphs are white, so the tint is their colour).
/// Stateless; knows a sprite by Image::SpriteId, so a frame compares numbers only.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct ImDrawList;

namespace Render {

class IconPainter {
public:
    /// Whether `spriteId` names one of the pictures.
    static bool Knows(int spriteId);
    /// Draws the picture into the square centred in the box from `topLeft` (ImGui points,
    /// y down) of `size`; false, drawing nothing, for an unknown sprite.
    static bool Draw(ImDrawList& list, int spriteId, glm::vec2 topLeft, glm::vec2 size, glm::vec4 tint);
};

}  // namespace Render
