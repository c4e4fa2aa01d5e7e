#pragma once
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/scalar.hpp"

// Space is left-handed: x right, y up, z forward. Vectors start as zero. `length`, `distance`, `dot` and `cross`
// are glm's and are found without a prefix.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

namespace axis {
inline constexpr Vec3 right{1.f, 0.f, 0.f};
inline constexpr Vec3 up{0.f, 1.f, 0.f};
inline constexpr Vec3 forward{0.f, 0.f, 1.f};
}  // namespace axis

inline float sqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float sqrLength(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float sqrDistance(Vec3 a, Vec3 b) {
    return sqrLength(a - b);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Zero stays zero.
template <glm::length_t N>
inline glm::vec<N, float> normalized(glm::vec<N, float> v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : glm::vec<N, float>(0.f);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);
/// In degrees, 0 to 180; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);

}  // namespace engine
