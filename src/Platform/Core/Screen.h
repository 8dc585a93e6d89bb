#pragma once
// The size of the drawing surface in pixels. Screen positions everywhere (input, widgets,
// Camera::WorldToScreenPoint) are pixels from its bottom-left corner.
/// Owned by the Engine (Engine::GetScreen()). The app sets the window's size; headless
/// runs keep the default portrait size so that layout and projections behave the same.

#include <glm/vec2.hpp>

namespace Platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    /// Sizes below one pixel are raised to one (a minimised window reports zero).
    void SetSize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace Platform
