/*
 * Moves a point toward another by a limited distance and measures angles between vectors.
 */
#include "engine/math/vector.hpp"

namespace engine {

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float gap = distance(from, to);
    // The zero test avoids 0 / 0 when maxDistance is negative.
    return gap <= maxDistance || gap == 0.f ? to : from + (to - from) / gap * maxDistance;
}

float angleBetween(Vec3 a, Vec3 b) {
    if (sqrLength(a) == 0.f || sqrLength(b) == 0.f) return 0.f;
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

}  // namespace engine
