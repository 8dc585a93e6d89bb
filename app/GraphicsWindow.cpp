/*
 * Opens an SDL window with an OpenGL ES 3.0 context and ties both to one owner object. OpenHidden
 * only settles the driver and the options, then hands over to Open, which tries up to two
 * framebuffer setups and keeps the first that works. The context attributes are global SDL state,
 * so they are set again before each window is created. The destructor takes down context, window
 * and SDL in the reverse order of their creation.
 */
#include "GraphicsWindow.h"

#include <cstdlib>

#include <GLES3/gl3.h>

namespace {

// An empty variable counts as no display, just like an unset one.
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// SDL uses these values when it creates the window and the context, so this must run before both.
// Sample counts of 0 and 1 both ask for a plain framebuffer.
void SetContextAttributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

// Needs a current context: without one glGetString gives null, which is answered with false.
bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (name == nullptr) return false;
    const std::string renderer(name);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        if (renderer.find(software) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<GraphicsWindow> GraphicsWindow::OpenHidden(int width, int height, std::string* error) {
    // The last argument, 0, keeps a driver already chosen in the environment. This must come
    // before Open calls SDL_Init, which picks the driver.
    if (!HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Options options;
    options.width = width;
    options.height = height;
    options.visible = false;
    options.vsync = false;
    return Open(options, error);
}

std::unique_ptr<GraphicsWindow> GraphicsWindow::Open(const Options& options, std::string* error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.visible ? SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    // Multisampling is a nicety: without it the window still opens. A software rasteriser
    // (Mesa's llvmpipe under Xvfb) would spend most of its frame on the samples, so the
    // window takes a plain framebuffer there.
    const int attempts[] = {options.samples, 0};
    // With samples at 4 the tries are 4, then 0; with 0 or 1 there is a single try.
    for (int attempt = 0; attempt < (options.samples > 1 ? 2 : 1); ++attempt) {
        SetContextAttributes(attempts[attempt]);
        SDL_Window* window = SDL_CreateWindow("Sandforge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              options.width, options.height, flags);
        if (window == nullptr) {
            *error = std::string("cannot open the window: ") + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            *error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
            SDL_DestroyWindow(window);
            continue;
        }
        // Hidden windows keep their samples. The second try asks for 0, so it is never turned down
        // here.
        if (attempts[attempt] > 1 && options.visible && IsSoftwareRasteriser()) {
            SDL_GL_DeleteContext(context);
            SDL_DestroyWindow(window);
            continue;
        }
        // Adaptive vsync first; plain vsync when the driver has no late swaps.
        if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        if (!options.vsync) SDL_GL_SetSwapInterval(0);
        return std::unique_ptr<GraphicsWindow>(new GraphicsWindow(window, context));
    }
    // Reached only when the last try failed; *error then holds the message of that try.
    SDL_Quit();
    return nullptr;
}

GraphicsWindow::~GraphicsWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool GraphicsWindow::IsOffscreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string(driver) == "offscreen";
}

glm::ivec2 GraphicsWindow::WindowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GraphicsWindow::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}
