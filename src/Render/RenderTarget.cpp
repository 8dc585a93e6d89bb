/*
 * Creates, binds and resolves an offscreen framebuffer. Drawing goes to one framebuffer; with
 * multisampling a second, colour only, receives the averaged samples. The order of use is Bind,
 * draw, BindForReading, then read pixels.
 */
#include "Render/RenderTarget.h"

#include <algorithm>

namespace Render {
namespace {

// Leaves the new buffer bound; 0 samples gives ordinary single-sampled storage.
GLuint MakeRenderbuffer(GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

bool IsFramebufferComplete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples)
    : width_(width), height_(height), multisampled_(samples > 1) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver allows 4 gives 4.
    const int used = multisampled_ ? std::min(samples, static_cast<int>(maxSamples)) : 0;
    multisampled_ = used > 1;

    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    colorBuffer_ = MakeRenderbuffer(GL_RGBA8, multisampled_ ? used : 0, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    // Colour and depth must have the same sample count, or the framebuffer is incomplete.
    depthStencilBuffer_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, multisampled_ ? used : 0, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
    complete_ = IsFramebufferComplete();

    if (multisampled_) {
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        resolveColorBuffer_ = MakeRenderbuffer(GL_RGBA8, 0, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColorBuffer_);
        complete_ = complete_ && IsFramebufferComplete();
    }
    // The constructor ends on the default framebuffer, so Bind must come before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    const GLuint framebuffers[] = {drawFramebuffer_, resolveFramebuffer_};
    const GLuint renderbuffers[] = {colorBuffer_, depthStencilBuffer_, resolveColorBuffer_};
    // GL ignores zero names, so a target without a resolve step needs no special case.
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_); }

void RenderTarget::BindForReading() const {
    if (!multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // A multisampled blit needs equal source and destination rectangles. Drawing stays bound to
    // the resolve framebuffer afterwards, so call Bind before drawing again.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
}

}  // namespace Render
