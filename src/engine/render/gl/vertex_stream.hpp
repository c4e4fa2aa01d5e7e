#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include <glm/mat3x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/scalar.hpp"
#include "engine/render/gl/gl_object.hpp"
#include "engine/render/gl/unset_list.hpp"

namespace engine {

/// A vertex as it is drawn, in its mesh's space. Of plain arrays rather than vectors, which set themselves to zero
/// when made, so that lists of them are made, grown and copied as blocks of memory.
struct PackedVertex {
    std::array<float, 3> position;
    std::array<float, 2> uv;
    std::array<std::int8_t, 4> normalAndGlow;
    std::array<std::uint8_t, 4> color;
    /// Which placement of the block it is drawn by: its member's in a merged stream, 0 in a mesh of its own, whose
    /// instanced copies count on from there. Left out of an initialiser, it is 0.
    std::uint32_t member;
};
static_assert(std::is_trivial_v<PackedVertex>);

/// Where a drawable is drawn, and in what point light, as the uniform block "Placements" in vertex.glsl holds them:
/// one for each member of a merged stream, and one for each copy of an instanced mesh.
struct Placement {
    glm::mat3x4 rows;  ///< Transposed.
    glm::vec4 light;

    static Placement of(const Mat4& placement, std::array<std::uint8_t, 4> light) {
        // As a normalised byte attribute would read it.
        const auto channel = [&](std::size_t i) { return static_cast<float>(light[i]) / 255.f; };
        return {rowsOf(placement), {channel(0), channel(1), channel(2), channel(3)}};
    }
    static glm::mat3x4 rowsOf(const Mat4& placement) { return glm::mat3x4(glm::transpose(placement)); }
};

// As in vertex.glsl.
enum VertexAttribute { positionAttribute, uvAttribute, normalAttribute, colorAttribute, memberAttribute };
inline constexpr GLuint placementBinding = 1;

/// How many placements one block holds, as the driver allows; the shaders are built for as many.
std::size_t placementsPerBlock();
inline std::size_t placementBlockBytes() {
    return placementsPerBlock() * sizeof(Placement);
}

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
