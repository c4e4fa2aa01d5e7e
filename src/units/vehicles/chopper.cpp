/*
 * Flies a support craft that hovers around its spawner or around enemies and leaves when its
 * support ends. lookAround lists the enemies in reach, and driftGoal lets _targetPosition float
 * after the first of them, or after spawnerUnit if there are none. Goals lie on the ground, and
 * update sets the height separately after the inherited update has run. GE_Velocadrone is the same
 * craft without the time limit and with its own damage bonus.
 */
#include "units/vehicles/chopper.hpp"

#include "enemies/projectiles/projectile.hpp"
#include "engine/resources/fields.hpp"
#include "framework/core_system.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_HCChopper);
ENGINE_COMPONENT(GE_Velocadrone);

namespace {

constexpr float flightHeight = 175.f;
constexpr float hoverDistance = 150.f;
constexpr float secondsBetweenLooks = 2.f;
constexpr float fastestGoalDrift = 4.f;
constexpr Vec3 wayOut{2300.f, 0.f, 0.f};
constexpr float outOfSightX = 2200.f;

constexpr float secondsBetweenVolleys = 5.f;
constexpr int rocketsPerVolley = 5;
constexpr float rocketFireDamage = 800.f;

}  // namespace

void GE_HCChopper::describe(engine::Fields<GE_HCChopper>& fields) {
    fields.inherit<GE_BaseHCIVehicle>();
    fields.optional("supportTimer", &GE_HCChopper::supportTimer);
    fields.optional("patrolRadius", &GE_HCChopper::patrolRadius);
    fields.optional("hasSecondaryRockets", &GE_HCChopper::hasSecondaryRockets);
    fields.optional("missilePrefab", &GE_HCChopper::missilePrefab);
    fields.optional("secondaryRocketExit", &GE_HCChopper::secondaryRocketExit);
}

void GE_HCChopper::update() {
    GE_BaseHCIVehicle::update();
    if (isInUI || _hasDestructed) return;
    lookAround();
    if (spawnerUnit && isActivelySupporting)
        driftGoal();
    else
        flyOff();
    if (hasSecondaryRockets && secondaryRocketExit) updateRocketVolley();
    if (useSupportTimer) {
        supportTimer -= QVTime::deltaTime;
        // The departure begins with the next update, which then takes the flyOff branch.
        if (supportTimer < 0.f) isActivelySupporting = false;
    }
    ease(elevate, flightHeight, 0.13f);
    setY(elevate);
}

void GE_HCChopper::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    GE_BaseHCIVehicle::dealDamage(dmg, dType, source);
    if (_wpn) _wpn->showDamage();
}

void GE_HCChopper::lookAround() {
    _hoverOffsetTimer += QVTime::deltaTime;
    if (_hoverOffsetTimer <= secondsBetweenLooks) return;
    _hoverOffsetTimer = 0.f;
    // A new random point at a distance of 150 keeps the craft moving about the unit it follows.
    _hoverOffset = MathLib::radiansToXZVector3(roll() * MathLib::R360, hoverDistance);
    _chaseTargets.clear();
    for (GE_BaseUnit* enemy : unitManager().getEnemies())
        if (enemy && engine::sqrDistance(enemy->position(), position()) < square(patrolRadius))
            _chaseTargets.push_back(enemy);
    sortHighestMetricFirst(_chaseTargets);
}

// The goal has a velocity of its own, which is pulled towards the followed unit and capped at 4 a
// call, so it can swing past and return. Call this only with a spawnerUnit, as update does:
// without one and with no chase targets, the erase would run on an empty list.
void GE_HCChopper::driftGoal() {
    // The drift is a fixed step a frame, which a pause must not repeat.
    if (QVTime::deltaTime == 0.f) return;
    if (const GE_BaseUnit* followed = _chaseTargets.empty() ? spawnerUnit : _chaseTargets.front())
        _hoverVel += (followed->position() + _hoverOffset - _targetPosition) * (QVTime::delta10 * 0.5f);
    else
        _chaseTargets.erase(_chaseTargets.begin());
    if (engine::sqrLength(_hoverVel) > square(fastestGoalDrift))
        _hoverVel = engine::normalized(_hoverVel) * fastestGoalDrift;
    _targetPosition = onGround(_targetPosition + _hoverVel);
}

void GE_HCChopper::flyOff() {
    _targetPosition = wayOut;
    // wayOut lies 100 beyond this border, so the craft crosses it before it reaches its goal.
    if (x() > outOfSightX) destruct();
}

void GE_HCChopper::updateRocketVolley() {
    _rocketVolleyTimer += QVTime::deltaTime;
    if (_rocketVolleyTimer <= secondsBetweenVolleys) return;
    // Reset before the target checks, so a volley that finds no target is skipped, and the next
    // try comes a full interval later.
    _rocketVolleyTimer = 0.f;
    if (_nearbyTargetUnitsArray.empty()) return;
    GE_BaseUnit* target = QVTools::getRandomElementFromList(_nearbyTargetUnitsArray);
    if (!target) return;
    // All the rockets of a volley go for the same target: five with 800 fire damage each, 4000
    // together.
    for (int i = 0; i < rocketsPerVolley; ++i) {
        auto* rocket = parentSystem()->createTypedObjectFromPrefab<GE_BaseProjectile>(missilePrefab);
        if (!rocket) continue;
        rocket->launch(secondaryRocketExit->position(), engine::lookRotation(object().up()), target, 1.f, 1.f, this,
                       Vec3(0.f));
        rocket->dmgFire = rocketFireDamage;
    }
}

void GE_Velocadrone::init() {
    GE_HCChopper::init();
    // With this off, supportTimer isn't counted down and so can't end the support; losing
    // spawnerUnit still sends the craft away.
    useSupportTimer = false;
}

void GE_Velocadrone::resetFrameBonuses() {
    GE_HCChopper::resetFrameBonuses();
    // This has to follow the inherited reset, which sets the bonus to zero.
    arbitraryDynamicDMGBonusMultipier = towerDMGBonus;
}
