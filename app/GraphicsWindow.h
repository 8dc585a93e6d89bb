#pragma once
// An SDL window with an OpenGL ES 3.0 context: the game's window, or a hidden one that
// only gives screenshots a context. Opening it initialises SDL video, which headless runs
// must never do; without a display, screenshots use SDL's offscreen driver (EGL).
/// Owns the window and the context; the context is current from Open to destruction.

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

class GraphicsWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool visible = true;  // false: a hidden window for drawing offscreen
        int samples = 0;      // multisampling of the window's own framebuffer
        bool vsync = true;
    };

    /// Null (with *error set to one line) when no window or context can be made.
    static std::unique_ptr<GraphicsWindow> Open(const Options& options, std::string* error);
    /// A hidden window of width x height without vsync, only to give offscreen drawing a
    /// context; picks SDL's offscreen driver when there is no display and no driver was chosen.
    static std::unique_ptr<GraphicsWindow> OpenHidden(int width, int height, std::string* error);

    GraphicsWindow(const GraphicsWindow&) = delete;
    GraphicsWindow& operator=(const GraphicsWindow&) = delete;
    ~GraphicsWindow();

    SDL_Window* Window() const { return window_; }
    /// True on SDL's offscreen driver, where nothing reaches a screen.
    bool IsOffscreen() const;
    /// In SDL's window coordinates (mouse events use them).
    glm::ivec2 WindowSize() const;
    /// In framebuffer pixels (larger than WindowSize on HiDPI screens).
    glm::ivec2 PixelSize() const;
    void Present() const { SDL_GL_SwapWindow(window_); }

private:
    GraphicsWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

    SDL_Window* window_;
    SDL_GLContext context_;
};
