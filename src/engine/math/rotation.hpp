#pragma once
#include <cstddef>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.hpp"

// All angles are degrees. A quaternion starts as the identity; `a * b` applies b first, and `a * vector` turns it.
namespace engine {

using Quat = glm::quat;

/// Applied z, x, y. Positive pitch (x) looks down, positive yaw (y) turns toward +x.
Quat fromEuler(Vec3 angles);
inline Quat fromEuler(float x, float y, float z) {
    return fromEuler({x, y, z});
}
/// Each angle is in [0, 360).
Vec3 toEuler(Quat rotation);
Quat aroundAxis(float angle, Vec3 axis);
/// Turns +z to `forward`. Zero gives the identity.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat fromToRotation(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
Quat lerpRotation(Quat from, Quat to, float t);
Quat slerpRotation(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float maxAngle);

/// `a * b`, to the bit as glm works it out: each part takes the same products and sums in the same order, but the
/// four parts take them at once in the processor's vector lanes. Most turns in the world are worked out this way.
inline Quat compose(Quat a, Quat b) {
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    static_assert(sizeof(Quat) == sizeof(Lanes) && offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float));
    Lanes p, q;
    std::memcpy(&p, &a, sizeof p);
    std::memcpy(&q, &b, sizeof q);
    // Lanes x, y, z, w. Where the real part subtracts a product the others add theirs, so the second and third
    // products are negated there first: a sign taken by multiplying by -1 leaves any value, and any NaN, as a
    // subtraction would take it.
    constexpr Lanes realSubtracts{1.f, 1.f, 1.f, -1.f};
    const Lanes first = __builtin_shufflevector(p, p, 3, 3, 3, 3) * q;
    const Lanes second = __builtin_shufflevector(p, p, 0, 1, 2, 0) * __builtin_shufflevector(q, q, 3, 3, 3, 0);
    const Lanes third = __builtin_shufflevector(p, p, 1, 2, 0, 1) * __builtin_shufflevector(q, q, 2, 0, 1, 1);
    const Lanes fourth = __builtin_shufflevector(p, p, 2, 0, 1, 2) * __builtin_shufflevector(q, q, 1, 2, 0, 2);
    const Lanes product = first + second * realSubtracts + third * realSubtracts - fourth;
    return {product[3], product[0], product[1], product[2]};
}

/// `glm::normalize`, to the bit: the same squares summed in the same pairs, with the four parts scaled at once.
inline Quat unitOf(Quat rotation) {
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    Lanes parts;
    std::memcpy(&parts, &rotation, sizeof parts);
    const Lanes squares = parts * parts;
    // The real part's square with the first, and the other two together.
    const Lanes pairs = __builtin_shufflevector(squares, squares, 3, 1, 2, 3) +
                        __builtin_shufflevector(squares, squares, 0, 2, 2, 3);
    const float size = std::sqrt(pairs[0] + pairs[1]);
    if (size <= 0.f) return {1.f, 0.f, 0.f, 0.f};
    const Lanes unit = parts * (1.f / size);
    return {unit[3], unit[0], unit[1], unit[2]};
}

}  // namespace engine
