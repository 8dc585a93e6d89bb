#pragma once
// Reads the colour buffer bound for reading back to the CPU and writes it as a PNG, top
// row first (OpenGL rows start at the bottom).

#include <cstdint>
#include <string>
#include <vector>

namespace Render {

class Screenshot {
public:
    /// Opaque RGBA pixels of the bound read framebuffer's `width` x `height`, top row first.
    static std::vector<std::uint8_t> ReadPixels(int width, int height);
    /// False (with *error set to one line) when the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                         std::string* error);
};

}  // namespace Render
