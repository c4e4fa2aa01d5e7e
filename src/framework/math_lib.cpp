/*
 * Stateless helpers for distances, angles and random draws. Distance tests build on the squared
 * length from getDistance_nosquare, and angles between points go through vectorRadians, so they
 * come out between -pi and pi. The XZ variants treat z as the second axis of the plane.
 */
#include "framework/math_lib.hpp"

#include <algorithm>

#include "engine/core/random.hpp"

using engine::Vec2;
using engine::Vec3;

namespace MathLib {

bool maybe(engine::Random& chance) {
    return chance.value() > 0.5f;
}

float rsplit(engine::Random& chance) {
    return chance.value() - 0.5f;
}

// With a count of 4, a draw of 0.5 gives 1.99995 and so index 1, and a draw of 1 gives 3.9999 and
// so index 3. A count of 0 also returns 0, so the caller must rule out an empty list before using
// the index.
int randomIndex(std::size_t count, engine::Random& chance) {
    const int drawn = engine::floorToInt(chance.value() * (static_cast<float>(count) - 0.0001f));
    // In a list of thousands the margin above is lost to rounding.
    return std::max(0, std::min(drawn, static_cast<int>(count) - 1));
}

float dotprod(float ax, float ay, float bx, float by) {
    return ax * bx + ay * by;
}

float dotprodVec(Vec2 a, Vec2 b) {
    return dotprod(a.x, a.y, b.x, b.y);
}

// Compares squares to avoid the root: radii 2 and 3 with centres 4 apart give 16 < 25.
bool circleWithinCircle(float c1x, float c1y, float c1r, float c2x, float c2y, float c2r) {
    return getDistance_nosquare(c1x, c1y, c2x, c2y) < (c1r + c2r) * (c1r + c2r);
}

float getDistance(float inSourceX, float inSourceY, float inTargetX, float inTargetY) {
    return std::sqrt(getDistance_nosquare(inSourceX, inSourceY, inTargetX, inTargetY));
}

float getDistance_nosquare(float inSourceX, float inSourceY, float inTargetX, float inTargetY) {
    return engine::sqrLength(Vec2(inTargetX - inSourceX, inTargetY - inSourceY));
}

float getMagnitude(int inX, int inY) {
    return length(Vec2(inX, inY));
}

// The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. The curve
// starts at p0 and ends at p3.
Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

float vectorRadians(float x, float y) {
    return std::atan2(y, x);
}

float getRadians(float inSourceX, float inSourceY, float inTargetX, float inTargetY) {
    return vectorRadians(inTargetX - inSourceX, inTargetY - inSourceY);
}

float getXZVec3DiffRadians(Vec3 source, Vec3 target) {
    return getRadians(source.x, source.z, target.x, target.z);
}

float getXYVec3DiffRadians(Vec3 source, Vec3 target) {
    return getRadians(source.x, source.y, target.x, target.y);
}

Vec2 radiansToVector(float inRadians, float inVelocity) {
    return Vec2(std::cos(inRadians), std::sin(inRadians)) * inVelocity;
}

Vec3 radiansToXZVector3(float inRadians, float inLength) {
    const Vec2 flat = radiansToVector(inRadians, inLength);
    return {flat.x, 0.f, flat.y};
}

// Going through sine and cosine removes whole turns: 3 and -3 differ by 6, which comes back as
// about -0.283.
float getShortestAngleDiff(float a1, float a2) {
    return std::atan2(std::sin(a1 - a2), std::cos(a1 - a2));
}

}  // namespace MathLib
