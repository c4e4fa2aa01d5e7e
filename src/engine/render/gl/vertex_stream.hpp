#pragma once
#include <array>
#include <cstdint>
#include <span>

#include <glm/mat3x4.hpp>

#include "engine/math/geometry.hpp"
#include "engine/math/scalar.hpp"
#include "engine/render/gl/gl_object.hpp"

namespace engine {

/// A vertex as it is drawn, in its mesh's space.
struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    std::array<std::int8_t, 4> normalAndGlow;
    std::array<std::uint8_t, 4> color;
};

/// Where a vertex is drawn, and in what point light: once for each copy of an instanced mesh, and once for each
/// vertex of a merged stream.
struct Instance {
    glm::mat3x4 placement;  ///< Transposed.
    std::array<std::uint8_t, 4> light;
};

// As in vertex.glsl.
enum VertexAttribute {
    positionAttribute,
    uvAttribute,
    normalAttribute,
    colorAttribute,
    firstPlacementRow,
    lightAttribute = firstPlacementRow + 3
};

inline std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(clamp01(value) * 255.f + 0.5f);
}

inline std::array<std::uint8_t, 4> packLight(Vec3 light) {
    return {toByte(light.r), toByte(light.g), toByte(light.b), 0};
}

inline std::array<std::int8_t, 4> packNormal(Vec3 normal, std::int8_t glow) {
    const Vec3 scaled = normal * 127.f;
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z),
            glow};
}

inline const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Points the placement and light attributes at the bound array buffer, `divisor` being 1 for instances and 0 for
/// vertices.
void placeByInstances(GLuint divisor);

/// Vertices and indices in buffers of their own, with the layout that the vertex stage reads.
struct VertexStream {
    GlVertexArray layout;
    GlBuffer vertices, indices;

    VertexStream();
    /// Binds the layout and its buffers.
    void bind() const;
    /// Replaces both lists; the layout stays bound.
    void fill(std::span<const PackedVertex> vertexList, std::span<const std::uint32_t> indexList, GLenum usage);
};

}  // namespace engine
