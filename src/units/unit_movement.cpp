/*
 * Moves and turns a unit towards _targetPosition and aims its weapon. turnBody sets the facing and
 * _turnDiffAngle; doMovement then travels along that facing or straight at the goal, at a speed
 * that depends on slows, on that angle and on the distance left. _isAtTargetPosition, written by
 * doMovement, helps turnBody and aimWeapon decide whether the unit may turn or aim at its target.
 * The body and weapon rotations are held in fields, and other methods apply them to the scene
 * objects.
 */
#include <algorithm>

#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"
#include "units/weapons/weapon.hpp"

namespace {

constexpr float framesSpeedFactorHolds = 5.f;
constexpr float slowestCrawl = 0.05f;
/// A body that is this many degrees off its course would stand still, were it not for the crawl.
constexpr float turnThatStops = 45.f;
/// Reported while the weapon may not aim, so that it fails every angle test.
constexpr float notAiming = 90.f;

}  // namespace

void GE_BaseUnit::setPosition(Vec3 position) {
    object().setPosition(position);
    // The goal moves along with the unit, or doMovement would take it back towards the former
    // goal.
    _targetPosition = position;
    groundPosition = onGround(position);
}

void GE_BaseUnit::setMoveSpeedMultiplyer(float factor) {
    _moveSpeedMultiplyer = std::max(factor, minimumSlowAmount);
    // Each call restarts the hold and replaces the earlier factor; factors from several calls
    // don't multiply.
    _moveSpeedMultiplyerBuffer = framesSpeedFactorHolds;
}

void GE_BaseUnit::recoverMoveSpeed() {
    if (_moveSpeedMultiplyer == 1.f) return;
    _moveSpeedMultiplyerBuffer -= QVTime::deltaP;
    if (_moveSpeedMultiplyerBuffer >= 0.f) return;
    ease(_moveSpeedMultiplyer, 1.f, QVTime::delta10);
    // Snapping to exactly 1 lets the early return at the top take effect again.
    if (std::abs(1.f - _moveSpeedMultiplyer) < 0.01f) _moveSpeedMultiplyer = 1.f;
}

void GE_BaseUnit::doMovement() {
    const Vec3 here = position();
    _targetPosition.y = 0.f;
    if (_shadowIsDrawn && _shadow && !restrictMainRotationToYAxis) _shadow->setPosition(here + shadowLift);

    _sqrDistToTargetPosition = engine::sqrDistance(here, _targetPosition);
    // _targetLocationThreshhold is compared with a squared distance as it stands, so it is a
    // squared length. _movementEaseThreshhold is a plain length, which speedFraction squares.
    if (_sqrDistToTargetPosition <= _targetLocationThreshhold) {
        moveSpeed *= 1.f - QVTime::delta20;
        if (!_attackingTarget) setIdleDisplay();
        _isAtTargetPosition = true;
        return;
    }

    ease(moveSpeed, _topSpeed * _moveSpeedMultiplyer, QVTime::delta20);
    _isAtTargetPosition = false;
    const Vec3 heading = canOnlyMoveForwards ? _currentTurnRotation * engine::axis::forward
                                             : engine::normalized(targetPosition() - here);
    ease(_currentMovementVector, onGround(heading * moveSpeed * speedFraction()), QVTime::delta10);
    // The scene object is moved directly, because the unit's own setPosition would also overwrite
    // the goal.
    object().setPosition(here + _currentMovementVector * QVTime::deltaP);

    setMovementDisplay();
    if (hasIndependantlyRotatingWeapon && !(_aggressionTarget && canMoveAndShoot)) conformAimToTurn();
}

// The two brakes multiply: 22.5 degrees off course gives 0.5, half the ease distance left gives
// 0.25, and together they give 0.125. The lower limit of 0.05 keeps the unit creeping on, where a
// speed that shrinks with the squared distance could leave it short of the goal.
float GE_BaseUnit::speedFraction() const {
    float fraction = 1.f;
    if (canOnlyMoveForwards && dampenMovementByTurnDiff)
        fraction = std::clamp(1.f - _turnDiffAngle / turnThatStops, slowestCrawl, 1.f);
    if (const float sqrEase = square(_movementEaseThreshhold); _sqrDistToTargetPosition < sqrEase)
        fraction = std::clamp(fraction * _sqrDistToTargetPosition / sqrEase, slowestCrawl, 1.f);
    return fraction;
}

void GE_BaseUnit::conformAimToTurn() {
    _currentWeaponRotation =
        engine::slerpRotation(_currentWeaponRotation, _currentTurnRotation, _aimingSpeed * QVTime::deltaP);
}

void GE_BaseUnit::turnBody() {
    const GE_BaseUnit* target = _aggressionTarget;
    // A unit that can only move forwards has to look where it is going until it arrives; others
    // can face the target on the way.
    const bool facesTarget = target && (_isAtTargetPosition || !canOnlyMoveForwards);
    if (!facesTarget && _isAtTargetPosition) return;

    const bool mayPitch = facesTarget && !restrictMainRotationToYAxis;
    const Vec3 point = !facesTarget ? _targetPosition : mayPitch ? target->hitPoint() : target->position();
    const Vec3 toPoint = point - position();
    // A zero vector has no direction to look in, so the present facing is kept.
    const Quat wanted = toPoint != Vec3(0.f) ? engine::lookRotation(toPoint) : _currentTurnRotation;
    _currentTurnRotation = engine::slerpRotation(_currentTurnRotation, wanted, _turningSpeed * QVTime::deltaP);
    if (!mayPitch) _currentTurnRotation = yawOnly(_currentTurnRotation);
    _turnDiffAngle = engine::angleBetween(_currentTurnRotation, wanted);
}

void GE_BaseUnit::aimWeapon() {
    const bool mayAim = hasIndependantlyRotatingWeapon && (_isAtTargetPosition || canMoveAndShoot);
    if (!mayAim || !_aggressionTarget || !_wpn) {
        _aimDiffAngle = notAiming;
        return;
    }
    const Vec3 hit = _aggressionTarget->hitPoint();
    Vec3 direction = hit - _wpn->aimFrom().position();
    // Very close to the aiming point, small movements would swing the direction widely, so it is
    // taken from the unit's own position instead.
    if (engine::sqrLength(direction) <= square(nearAimThreshhold)) direction = onGround(hit) - position();

    // Recoil slows the aim: a current stiffness of 0.25 halves the rate, and 0.5 or more stops it.
    const float rate =
        _wpn->recoilTurnStiffness > 0.f ? engine::clamp01(1.f - 2.f * _wpn->recoilTurnStiffnessCurrent) : 1.f;
    const Quat wanted = engine::lookRotation(direction);
    _currentWeaponRotation =
        engine::slerpRotation(_currentWeaponRotation, wanted, rate * _aimingSpeed * QVTime::deltaP);
    _aimDiffAngle = engine::angleBetween(_currentWeaponRotation, wanted);
}

void GE_BaseUnit::poseWeaponParts() {
    SceneObject* yawPart = _yawPart;
    SceneObject* pitchPart = _pitchPart;
    if (!yawPart && !pitchPart) return;
    const Vec3 aim = engine::toEuler(_currentWeaponRotation);
    if (yawPart) {
        const Vec3 present = yawPart->eulerAngles();
        yawPart->setEulerAngles({present.x, aim.y, present.z});
    }
    if (pitchPart) pitchPart->setLocalEulerAngles({aim.x, pitchPart->localEulerAngles().y, 0.f});
}

std::optional<engine::RayHit> GE_BaseUnit::rayCastAgainstMovementBlocksFromPointToPoint(Vec3 from, Vec3 to,
                                                                                        float angleOffset) {
    // angleOffset is in radians. A turned ray runs flat in the XZ plane, while an offset of zero
    // keeps the height difference between the points.
    const Vec3 direction =
        angleOffset == 0.f ? to - from
                           : MathLib::radiansToXZVector3(MathLib::getXZVec3DiffRadians(from, to) + angleOffset, 1.f);
    return engine::raycast({from, direction}, distance(from, to),
                           engine::Layer::cantWalk | engine::Layer::solidColliders);
}
