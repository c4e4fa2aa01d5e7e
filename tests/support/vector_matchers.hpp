/*
 * Compares vectors by their distance, within a tolerance; `PrintTo` sits in `glm` so that
 * argument-dependent lookup finds it when a mismatch is printed.
 */
#pragma once
#include <gmock/gmock.h>

#include "engine/math/vector.hpp"

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ' ' << v.y << ' ' << v.z << ')';
}

}  // namespace glm

inline auto IsNear(engine::Vec3 expected, float tolerance = 0.01f) {
    return testing::ResultOf([expected](engine::Vec3 actual) { return distance(actual, expected); },
                             testing::Le(tolerance));
}
