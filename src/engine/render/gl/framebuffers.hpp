#pragma once
#include <optional>

#include "engine/platform/display.hpp"
#include "engine/render/gl/gl_object.hpp"

namespace engine {

/// A picture with depth that is drawn off screen, multisampled if asked.
class Canvas {
public:
    Canvas(Resolution size, int samples);

    Resolution size() const { return _size; }
    GLuint framebuffer() const { return _drawn.framebuffer; }
    /// Leaves the finished picture bound for reading.
    void resolve() const;

private:
    struct Surface {
        Surface(Resolution size, int samples);
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
    };

    Resolution _size;
    Surface _drawn;
    GlRenderbuffer _depth;
    std::optional<Surface> _resolved;
};

struct ShadowMap {
    explicit ShadowMap(int size);

    int size;
    GlTexture texture;
    GlFramebuffer framebuffer;
};

}  // namespace engine
