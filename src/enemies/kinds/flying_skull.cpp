/*
 * Interrupts an enemy's advance to fire its two eyes as grenades. A timer and a target start the
 * launch, which holds the skull still while it turns to aim and its eyes shrink inward. With the
 * target held throughout, launches are about 7.5 seconds apart: six of waiting and 1.5 of
 * preparation. Speed and turning then return little by little.
 */
#include "enemies/kinds/flying_skull.hpp"

#include "enemies/projectiles/grenades.hpp"
#include "engine/resources/fields.hpp"
#include "framework/core_system.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_FlyingSkull);

namespace {

constexpr float secondsBetweenLaunches = 6.f;
constexpr float preparationSeconds = 1.5f;
constexpr float eyeSpeed = 25.f;
constexpr Vec3 newEyePosition{0.f, 0.f, -12.f};

}  // namespace

void GE_FlyingSkull::describe(engine::Fields<GE_FlyingSkull>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.required("eye_l", &GE_FlyingSkull::eye_l);
    fields.required("eye_r", &GE_FlyingSkull::eye_r);
    fields.required("offset", &GE_FlyingSkull::offset);
    fields.required("projectilePrefab", &GE_FlyingSkull::projectilePrefab);
}

void GE_FlyingSkull::update() {
    GE_BaseEnemy::update();
    GE_BaseUnit* target = _aggressionTarget;
    _eyeLaunchTimer += QVTime::deltaTime;
    if (target && _eyeLaunchTimer > secondsBetweenLaunches) _launching = true;
    regainSpeed();
    if (!_launching) {
        _eyeLaunchSubTimer = 0.f;
        return;
    }

    for (SceneObject* eye : {eye_l, eye_r}) eye->setLocalPosition(eye->localPosition() * 0.9f);
    if (target) {
        if (!prepareLaunch(*target)) return;
        launchEyes(*target);
    }
    // If the target is lost during preparation, the main timer is not reset, so a new target
    // starts another launch at once.
    _launching = false;
}

void GE_FlyingSkull::regainSpeed() {
    _returnToPathTimer += QVTime::deltaTime;
    // Preparation keeps setting this timer to zero, so recovery begins 0.66 seconds after its last
    // frame.
    if (_returnToPathTimer <= 0.66f) return;
    if (moveSpeed < _topSpeed * _moveSpeedMultiplyer) moveSpeed += 0.001f;
    if (turningSpeed() < 0.06f) setTurningSpeed(turningSpeed() + 0.005f);
}

bool GE_FlyingSkull::prepareLaunch(const GE_BaseUnit& target) {
    setTurningSpeed(0.f);
    moveSpeed = 0.f;
    _returnToPathTimer = 0.f;

    const Quat wanted = engine::lookRotation(target.position() - position());
    const float share = 0.1f * QVTime::deltaP;
    const Quat turned = engine::slerpRotation(_currentTurnRotation, wanted, share);
    // The model is turned one share further than the body and keeps its pitch, while the body
    // takes only the yaw.
    offset->setRotation(engine::slerpRotation(turned, wanted, share));
    _currentTurnRotation = yawOnly(turned);

    _eyeLaunchSubTimer += QVTime::deltaTime;
    return _eyeLaunchSubTimer > preparationSeconds;
}

void GE_FlyingSkull::launchEyes(GE_BaseUnit& target) {
    for (SceneObject* eye : {eye_l, eye_r}) {
        if (auto* grenade = parentSystem()->createTypedObjectFromPrefab<GE_Grenade>(projectilePrefab))
            grenade->launchDirect(eye->position(), eyeSpeed, &target, 1.f, 1.f, this, Vec3(0.f));
        // Each grenade starts from where its eye is now, so the eye may be put back only after the
        // launch.
        eye->setLocalPosition(newEyePosition);
    }
    _eyeLaunchTimer = 0.f;
}
