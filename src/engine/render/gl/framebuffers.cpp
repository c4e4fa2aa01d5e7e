/*
 * Builds the off-screen targets: a canvas with colour and depth, and a depth texture for shadows.
 * Each constructor leaves a framebuffer of its own bound, so callers must bind theirs again before
 * drawing.
 */
#include "engine/render/gl/framebuffers.hpp"

#include "engine/render/gl/programs.hpp"

namespace engine {
namespace {

// Acts on whichever framebuffer is bound to GL_FRAMEBUFFER, so that must be bound first.
void attach(GLuint renderbuffer, GLenum attachment, GLenum format, Resolution size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Canvas::Surface::Surface(Resolution size, int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
}

Canvas::Canvas(Resolution size, int samples) : _size(size), _drawn(size, samples) {
    // Joins the drawn surface, which its constructor left bound; making the resolved one first
    // would send the depth there.
    attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 0) _resolved.emplace(size, 0);
}

void Canvas::resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.framebuffer);
    // Without samples the drawn surface can be read as it is.
    if (!_resolved) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved->framebuffer);
    // Merges the samples, for which both rectangles must match. The resolved surface stays bound
    // for drawing too.
    glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, _size.width, _size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved->framebuffer);
}

ShadowMap::ShadowMap(int size) : size(size) {
    glActiveTexture(GL_TEXTURE0 + shadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling gives the result of a depth comparison, which linear filtering blends between
    // neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + mainTextureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

}  // namespace engine
