#pragma once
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

}  // namespace engine
