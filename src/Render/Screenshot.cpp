/*
 * Reads the bound framebuffer back into a CPU buffer of opaque RGBA bytes and encodes such a
 * buffer as a PNG. Both steps assume width * 4 bytes per row without padding, so the result of one
 * can be passed straight to the other.
 */
#include "Render/Screenshot.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

namespace Render {

std::vector<std::uint8_t> Screenshot::ReadPixels(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    // Rows are packed without gaps, matching `row`; this GL state stays set afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t top = 0, bottom = static_cast<std::size_t>(height) - 1; top < bottom; ++top, --bottom) {
        // Pairs swap from the outside in: with height 5, rows 0 and 4, then 1 and 3, while row 2
        // stays.
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
    // Blending leaves partial alpha behind; what the screen shows is opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                          std::string* error) {
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        *error = "cannot write the screenshot '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace Render
