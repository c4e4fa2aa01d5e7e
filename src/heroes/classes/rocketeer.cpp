/*
 * Flies a hero straight to the goal of an order and widens its choice of targets. `useJetpack`
 * starts a flight; from then on `update` runs `thrust` for forward speed and `climb` for height
 * until the goal is reached, and gravity then brings the model down. The height is kept in
 * `_yLift`, which moves both animated halves and stretches the flames. Forward speed depends on it
 * too, so the hero rises before it gets under way.
 */
#include "heroes/classes/rocketeer.hpp"

#include <algorithm>

#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"

ENGINE_COMPONENT(GE_Hero_Rocketeer);

namespace {

constexpr float cruisingHeight = 75.f;
constexpr float topClimbRate = 5.f;

}  // namespace

GE_Hero_Rocketeer::GE_Hero_Rocketeer()
    : GE_BaseHero({.heroClass = ENUM_HeroClass::rocketeer,
                   .repairSpeed = 0.0014f,
                   .shadowScale = 1.5f,
                   .powerSounds = {{"jetpack", "jetpack_start"}}}) {}

void GE_Hero_Rocketeer::describe(engine::Fields<GE_Hero_Rocketeer>& fields) {
    fields.inherit<GE_BaseHero>();
    fields.required("particleContainer", &GE_Hero_Rocketeer::particleContainer);
}

void GE_Hero_Rocketeer::init() {
    GE_BaseHero::init();
    using engine::stateHash;
    takeStance("hasTubeWeapon",
               {stateHash("base.idle_tube"), stateHash("base.run_tube"), stateHash("base.shoot_tube")});
}

bool GE_Hero_Rocketeer::useJetpack(Vec3 destination) {
    if (!unitManager().validateTargetMovePosition(destination, nullptr)) return false;
    _path.clear();
    // Must be set before the order is given, so that `resolvePathToLocation` takes the goal as it
    // is instead of searching for a way over the ground.
    _usingJetpack = true;
    setTargetPosition(destination);
    _sqrDistReference = engine::sqrDistance(position(), destination);
    return true;
}

void GE_Hero_Rocketeer::resolvePathToLocation(Vec3 destination) {
    // An order given in flight queues up behind the first.
    if (_usingJetpack) {
        _path.appendDestination(destination);
    } else {
        GE_BaseHero::resolvePathToLocation(destination);
    }
}

void GE_Hero_Rocketeer::update() {
    constexpr float gravity = 0.1f;
    constexpr float ceiling = 100.f;
    constexpr float pilotFlame = 0.6f, fullFlame = 4.f;

    GE_BaseHero::update();
    if (_usingJetpack) {
        // The flames stay lit after the first flight.
        particleContainer->setActive(true);
        thrust();
        climb();
    } else {
        _yVel = std::max(_yVel - gravity * QVTime::deltaP, -topClimbRate);
    }
    // The lower bound absorbs the fall speed that builds up while standing: `_yVel` may be -5 at
    // take-off, and the lift stays at 0 while `climb` raises the rate to 0.
    _yLift = std::clamp(_yLift + _yVel, 0.f, ceiling);
    topAnim->object().setLocalPosition({0.f, _yLift, 0.f});
    bottomAnim->object().setLocalPosition({0.f, _yLift, 0.f});
    particleContainer->setLocalScale({1.f, engine::lerp(pilotFlame, fullFlame, _yLift / cruisingHeight), 1.f});

    if (_isAtTargetPosition) _usingJetpack = false;
    setAnimatorFlag("jetpacking", _usingJetpack);
}

void GE_Hero_Rocketeer::thrust() {
    constexpr float takeOffHeight = 12.5f;
    constexpr float brakingShare = 0.05f;
    constexpr float slowestApproach = 0.33f;
    constexpr float speedFactor = 3.5f;
    constexpr float response = 0.5f;

    // Both distances are squared, so braking begins at a share of 0.05, with about 22% of the way
    // left. At 10% left the share is 0.01, which gives 0.2 and is raised to 0.33. A reference of 0
    // would divide by zero, so it counts as nothing remaining.
    const float remaining = _sqrDistReference > 0.f ? _sqrDistToTargetPosition / _sqrDistReference : 0.f;
    const float throttle = _yLift < takeOffHeight ? 0.f : std::clamp(remaining / brakingShare, slowestApproach, 1.f);
    moveSpeed += (_yLift / cruisingHeight * _topSpeed * speedFactor * throttle - moveSpeed) * response * QVTime::deltaP;
}

void GE_Hero_Rocketeer::climb() {
    constexpr float levelOffAbove = 35.f;
    constexpr float acceleration = 0.01f, deceleration = 0.06f;
    constexpr float leastRateAloft = 1.f;

    _yLift += _yVel * QVTime::deltaP;
    // Above 35 the rate sinks to 1 but no lower, so the hero still reaches cruising height.
    _yVel = _yLift > levelOffAbove ? std::max(_yVel - deceleration * QVTime::deltaP, leastRateAloft)
                                   : std::clamp(_yVel + acceleration * QVTime::deltaP, 0.f, topClimbRate);
    _yLift = std::min(_yLift, cruisingHeight);
}

void GE_Hero_Rocketeer::findAggressionTarget() {
    GE_BaseHero::findAggressionTarget();
    // The guided search is a fallback for when the base search finds nothing. The loop has no
    // early exit, so the last matching enemy wins.
    if (_aggressionTarget || !(hasHQGuideAssist || hasGotBack)) return;
    for (GE_BaseUnit* enemy : unitManager().getEnemies()) {
        if (isGuidedTo(enemy)) _aggressionTarget = enemy;
    }
}

bool GE_Hero_Rocketeer::doHomingWeaponSubCheck() {
    return GE_BaseHero::doHomingWeaponSubCheck() || isGuidedTo(_aggressionTarget);
}

bool GE_Hero_Rocketeer::isGuidedTo(const GE_BaseUnit* unit) const {
    // A null unit, or one that is not an enemy, such as a villain, fails the cast and counts as
    // not guided.
    const auto* enemy = dynamic_cast<const GE_BaseEnemy*>(unit);
    return enemy && ((hasHQGuideAssist && enemy->isThreateningHQ()) || (hasGotBack && enemy->isThreateningHero()));
}
