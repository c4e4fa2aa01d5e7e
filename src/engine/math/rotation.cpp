#include "engine/math/rotation.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const Quat identity{1.f, 0.f, 0.f, 0.f};

float toTurnDegrees(float angle) {
    const float signedDegrees = degrees(angle);
    // Rounding noise just below zero must not read as a full turn.
    return signedDegrees < -1e-4f ? signedDegrees + 360.f : std::max(0.f, signedDegrees);
}

Vec3 anyPerpendicular(Vec3 unit) {
    return normalized(cross(std::abs(unit.y) < 0.9f ? axis::up : axis::right, unit));
}

/// Whether the turn from `a` to `b` is surely no wider than `maxAngle`, as `angleBetween` would measure it. Most
/// turns toward a goal end within their step, and this decides them without an arc tangent. The bound sits a
/// thousandth inside the true one, far beyond the rounding of either way, so the answer never differs from the
/// measured angle's; near the bound, and for wide or odd angles, it says no and the angle is measured.
bool clearlyWithin(Quat a, Quat b, float maxAngle) {
    constexpr float widest = 170.f, margin = 0.999f, sane = 16.f;
    if (!(maxAngle > 0.f && maxAngle <= widest)) return false;
    // The callers turn by a few fixed steps, so the last step's tangent is kept.
    static float boundFor = 0.f, bound = 0.f;
    if (maxAngle != boundFor) {
        boundFor = maxAngle;
        bound = std::tan(radians(maxAngle) * 0.5f) * margin;
    }
    const Quat turn = compose(glm::conjugate(a), b);
    const float w = std::abs(turn.w);
    const Vec3 axisPart(turn.x, turn.y, turn.z);
    // The half angle's tangent is the axis part's length over w; in squares, to spare the root.
    return w < sane && dot(axisPart, axisPart) <= (w * bound) * (w * bound);
}

}  // namespace

Quat fromEuler(Vec3 angles) {
    const Vec3 half = angles * (pi / 360.f);
    const Quat pitch(std::cos(half.x), std::sin(half.x), 0.f, 0.f);
    const Quat yaw(std::cos(half.y), 0.f, std::sin(half.y), 0.f);
    const Quat roll(std::cos(half.z), 0.f, 0.f, std::sin(half.z));
    return compose(compose(yaw, pitch), roll);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are one and the same turn.
    if (level < 1e-4f) return {toTurnDegrees(pitch), toTurnDegrees(std::atan2(-m[0].z, m[0].x)), 0.f};
    return {toTurnDegrees(pitch), toTurnDegrees(std::atan2(m[2].x, m[2].z)), toTurnDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat aroundAxis(float angle, Vec3 axis) {
    axis = normalized(axis);
    return axis == Vec3(0.f) ? identity : glm::angleAxis(radians(angle), axis);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalized(forward);
    if (forward == Vec3(0.f)) return identity;
    const Vec3 right = normalized(cross(up, forward));
    if (right == Vec3(0.f)) return fromToRotation(axis::forward, forward);
    return unitOf(glm::quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    const float angle = angleBetween(from, to);
    return aroundAxis(angle, angle > 179.99f ? anyPerpendicular(from) : cross(from, to));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = compose(glm::conjugate(a), b);
    return degrees(2.f * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat lerpRotation(Quat from, Quat to, float t) {
    t = clamp01(t);
    return unitOf(from * (1.f - t) + to * (dot(from, to) < 0.f ? -t : t));
}

Quat slerpRotation(Quat from, Quat to, float t) {
    return unitOf(glm::slerp(from, to, clamp01(t)));
}

Quat rotateTowards(Quat from, Quat to, float maxAngle) {
    if (clearlyWithin(from, to, maxAngle)) return to;
    const float angle = angleBetween(from, to);
    return angle <= maxAngle || angle == 0.f ? to : slerpRotation(from, to, maxAngle / angle);
}

}  // namespace engine
