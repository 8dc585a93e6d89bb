#pragma once
// An offscreen framebuffer of a fixed size with colour, depth and stencil, optionally
// multisampled and then resolved into a plain colour buffer for reading back. Screenshots
// draw here, so their size never depends on the window system.
/// Needs a current GL context from construction to destruction.

#include <GLES3/gl3.h>

namespace Render {

class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    bool IsComplete() const { return complete_; }
    /// Makes this the framebuffer that drawing goes to.
    void Bind() const;
    /// Resolves the samples and leaves the plain colour buffer bound for glReadPixels.
    void BindForReading() const;

private:
    int width_;
    int height_;
    bool multisampled_;
    bool complete_ = false;
    GLuint drawFramebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthStencilBuffer_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColorBuffer_ = 0;
};

}  // namespace Render
