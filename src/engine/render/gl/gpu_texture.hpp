#pragma once
#include <optional>

#include "engine/render/gl/gl_object.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct GpuTexture {
    GlTexture texture;
    /// For render targets.
    std::optional<GlFramebuffer> framebuffer;

    /// Uploads on first use.
    static GpuTexture& of(const Texture& texture);
};

/// Of the framebuffer bound for reading.
Image readFramebuffer(int width, int height);

}  // namespace engine
