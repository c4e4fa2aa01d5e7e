#pragma once
#include <iterator>

#include "engine/core/random.hpp"
#include "engine/math/vector.hpp"

/// Plane geometry in radians, and small random draws.
namespace MathLib {

// The game is tuned to these rounded angles: four times R45 is not R180.
inline constexpr float R360 = 6.282f;
inline constexpr float R315 = 5.497f;
inline constexpr float R270 = 4.712f;
inline constexpr float R225 = 3.927f;
inline constexpr float R180 = 3.141f;
inline constexpr float R135 = 2.356f;
inline constexpr float R90 = 1.57f;
inline constexpr float R45 = 0.782f;
inline constexpr float R22 = 0.392f;
inline constexpr float R11 = 0.196f;
inline constexpr float sqr2 = 1.414214f;

// Each draws from the game's chance unless given another.
bool maybe(engine::Random& chance = engine::random());
/// From -0.5 to 0.5.
float rsplit(engine::Random& chance = engine::random());
/// From 0 to `count` - 1.
int randomIndex(std::size_t count, engine::Random& chance = engine::random());
/// A random index, not an element.
int randomIntFromArray(const auto& inArray, engine::Random& chance = engine::random()) {
    return randomIndex(std::size(inArray), chance);
}

float dotprod(float ax, float ay, float bx, float by);
float dotprodVec(engine::Vec2 a, engine::Vec2 b);
/// Whether the circles overlap; touching is not enough.
bool circleWithinCircle(float c1x, float c1y, float c1r, float c2x, float c2y, float c2r);
float getDistance(float inSourceX, float inSourceY, float inTargetX, float inTargetY);
float getDistance_nosquare(float inSourceX, float inSourceY, float inTargetX, float inTargetY);
float getMagnitude(int inX, int inY);
engine::Vec3 CalculateBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);

float vectorRadians(float x, float y);
float getRadians(float inSourceX, float inSourceY, float inTargetX, float inTargetY);
float getXZVec3DiffRadians(engine::Vec3 source, engine::Vec3 target);
float getXYVec3DiffRadians(engine::Vec3 source, engine::Vec3 target);
engine::Vec2 radiansToVector(float inRadians, float inVelocity);
engine::Vec3 radiansToXZVector3(float inRadians, float inLength);
/// `a1` - `a2`, the short way round.
float getShortestAngleDiff(float a1, float a2);

constexpr float degreesToRadians(float inDegrees) {
    return inDegrees * 0.017453292f;
}
constexpr float radiansToDegrees(float inRadians) {
    return inRadians * 57.295776f;
}

}  // namespace MathLib
