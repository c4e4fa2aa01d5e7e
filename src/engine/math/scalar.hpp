#pragma once
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float pi = 3.14159265f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float radians(float degrees) {
    return degrees * (pi / 180.f);
}
constexpr float degrees(float radians) {
    return radians * (180.f / pi);
}
constexpr float clamp01(float value) {
    return value > 0.f ? (value < 1.f ? value : 1.f) : 0.f;
}
/// `t` is clamped to 0..1, here and in every other interpolation.
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Toward zero; saturates, and NaN gives 0.
constexpr int truncToInt(float value) {
    if (value >= 2147483648.f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.f) return std::numeric_limits<int>::min();
    return value == value ? static_cast<int>(value) : 0;
}
/// Halves go to the even neighbour.
inline int roundToInt(float value) {
    return truncToInt(std::nearbyint(value));
}
inline int floorToInt(float value) {
    return truncToInt(std::floor(value));
}
inline int ceilToInt(float value) {
    return truncToInt(std::ceil(value));
}

}  // namespace engine
