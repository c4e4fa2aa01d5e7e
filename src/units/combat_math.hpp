#pragma once
#include "engine/core/random.hpp"
#include "framework/vocabulary.hpp"

inline float square(float value) {
    return value * value;
}

inline Vec3 onGround(Vec3 point) {
    return {point.x, 0.f, point.z};
}

/// Moves `value` by `share` of the way to `goal`. Unlike an interpolation, it does not clamp the share.
template <class Value>
void ease(Value& value, Value goal, float share) {
    value += (goal - value) * share;
}

inline Quat aroundUp(float degrees) {
    return engine::aroundAxis(degrees, engine::axis::up);
}

/// The same heading without pitch and roll. Every unit does this in every frame, so it avoids the trigonometry.
inline Quat yawOnly(Quat rotation) {
    const Vec3 forward = rotation * engine::axis::forward;
    const float level = std::sqrt(square(forward.x) + square(forward.z));
    if (level < 1e-3f) return aroundUp(engine::toEuler(rotation).y);
    // Cosine and sine of half the heading, each in the form that is exact on its side.
    const Vec2 half =
        glm::normalize(forward.z >= 0.f ? Vec2(level + forward.z, forward.x) : Vec2(forward.x, level - forward.z));
    return {half.x, 0.f, half.y, 0.f};
}

/// In [0, 1).
inline float roll() {
    return engine::random().value();
}

/// A random point in a box of that size round the origin. Only the axes with a size take a draw, in order.
inline Vec3 scatter(float x, float y, float z, engine::Random& chance = engine::random()) {
    const auto along = [&chance](float size) { return size != 0.f ? (chance.value() - 0.5f) * size : 0.f; };
    return {along(x), along(y), along(z)};
}
