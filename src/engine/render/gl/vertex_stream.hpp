#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include <glm/mat3x4.hpp>
#include <glm/matrix.hpp>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
        return {glm::transpose(placement), {channel(0), channel(1), channel(2), channel(3)}};
    }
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

/// `toByte` of each part, the four at once.
inline std::array<std::uint8_t, 4> packColor(Color color) {
    using Parts = float __attribute__((vector_size(4 * sizeof(float))));
    using Masks = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
    Parts parts{color.r, color.g, color.b, color.a};
    // As `clamp01`, so that a NaN gives 0: each part above 0 is kept, else it becomes 0; each below 1 is kept, else 1.
    parts = reinterpret_cast<Parts>(reinterpret_cast<Masks>(parts) & (parts > 0.f));
    const Masks below = parts < 1.f;
    parts = reinterpret_cast<Parts>((reinterpret_cast<Masks>(parts) & below) |
                                    (reinterpret_cast<Masks>(Parts{1.f, 1.f, 1.f, 1.f}) & ~below));
    const Masks whole = __builtin_convertvector(parts * 255.f + 0.5f, Masks);
#ifdef __SSE2__
    // Each part is 0 to 255 by now, so the saturating packs to 16 and then 8 bits leave it as it is, in two steps
    // where a conversion would take each part out of its lane alone.
    const __m128i shorts = _mm_packs_epi32(reinterpret_cast<__m128i>(whole), reinterpret_cast<__m128i>(whole));
    const auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts)));
    std::array<std::uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &packed, sizeof packed);
    return bytes;
#else
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    const Bytes bytes = __builtin_convertvector(whole, Bytes);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
#endif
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
