/*
 * Holds the life cycle and the tools that the projectile classes build on. launch() places the
 * projectile and sets its target, speeds and trails, update() burns down a fuse if one is lit, and
 * detonate() ends it through the virtual impact() and then destruct(). The base class does not
 * move by itself: derived updates call trackTarget() and steerToward(), and derived impacts add
 * the damage with hitTargetDirectly() and splash(). They share the aim point, the current and
 * target speeds and the impact flag.
 */
#include "enemies/projectiles/projectile.hpp"

#include "engine/resources/fields.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/hq.hpp"

ENGINE_COMPONENT(GE_BaseProjectile);

void GE_BaseProjectile::describe(engine::Fields<GE_BaseProjectile>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("targetFaction", &GE_BaseProjectile::targetFaction);
    fields.optional("dmgPhysical", &GE_BaseProjectile::dmgPhysical);
    fields.optional("dmgEnergy", &GE_BaseProjectile::dmgEnergy);
    fields.optional("dmgFire", &GE_BaseProjectile::dmgFire);
    fields.optional("AOERadius", &GE_BaseProjectile::AOERadius);
    fields.optional("moveSpeed", &GE_BaseProjectile::moveSpeed);
    fields.optional("turnSpeed", &GE_BaseProjectile::turnSpeed);
    fields.optional("explosionType", &GE_BaseProjectile::explosionType);
    fields.optional("customExplosionMaterial", &GE_BaseProjectile::customExplosionMaterial);
    fields.optional("customParticleExplosionPrefab", &GE_BaseProjectile::customParticleExplosionPrefab);
    fields.optional("impactSoundName", &GE_BaseProjectile::impactSoundName);
    fields.optional("useSmokeTrail", &GE_BaseProjectile::useSmokeTrail);
    fields.optional("usePuffTrail", &GE_BaseProjectile::usePuffTrail);
    fields.optional("useLineTrail", &GE_BaseProjectile::useLineTrail);
    fields.optional("trailColor", &GE_BaseProjectile::trailColor);
}

void GE_BaseProjectile::init() {
    QVBaseObject::init();
    if (!impactSoundName.empty()) _impactSound = QVSoundManager::instance->getSoundObjByName(impactSoundName);
    GetExplosionAssets();
}

void GE_BaseProjectile::GetExplosionAssets() {
    // The first damage type above zero decides, in this order: 10 physical with 50 fire still
    // looks like an impact.
    const ExplosionLook look = dmgPhysical > 0.f ? ExplosionLook::impact
                               : dmgEnergy > 0.f ? ExplosionLook::electro
                                                 : ExplosionLook::fire;
    // A look that is already set is kept.
    if (!customExplosionMaterial) customExplosionMaterial = explosionMaterial(look);
    if (!customParticleExplosionPrefab) customParticleExplosionPrefab = explosionParticles(look);
}

void GE_BaseProjectile::launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float,
                               GE_BaseUnit* owner, Vec3) {
    projectileOwner = owner;
    object().setPosition(from);
    object().setRotation(yawOnly(rotation));
    _lastPosition = from;
    _targetUnit = target;
    _targetIsAirBourne = target && target->airBourne;
    // Without a target the aim point stays at the launch position; otherwise trackTarget()
    // replaces it at once.
    _targetPosition = from;
    trackTarget();
    // Scaling the turn rate together with the speed keeps the turning circle the same size.
    // Classes that start slow or without steering lower the current values after this call.
    turnSpeedCurrent = turnSpeedTarget = turnSpeed * speedModifyer;
    _moveSpeedCurrent = _moveSpeedTarget = moveSpeed * speedModifyer;
    if (useSmokeTrail) fxManager().attachedSmokeEntrailToObject(object());
    if (usePuffTrail) fxManager().attachedPuffEntrailToObject(object());
    if (useLineTrail) fxManager().attachedLineTrailToObject(object(), trailColor);
}

bool GE_BaseProjectile::trackTarget() {
    if (!_targetUnit) return false;
    _targetPosition = _targetUnit->hitPoint();
    _targetIsAirBourne = _targetUnit->airBourne;
    return true;
}

void GE_BaseProjectile::update() {
    QVBaseObject::update();
    if (!_hasFiniteLifespan) return;
    _lifespan -= QVTime::deltaTime;
    // The test is for below zero, so a fuse of 0 seconds goes off on the next update in which time
    // passes.
    if (_lifespan < 0.f) detonate();
}

// A second call replaces the time that is left.
void GE_BaseProjectile::lightFuse(float seconds) {
    _hasFiniteLifespan = true;
    _lifespan = seconds;
}

void GE_BaseProjectile::detonate() {
    // Several triggers can fire in one frame, such as the fuse in the base update and then a
    // distance check in the derived one. Only the first may deal damage.
    if (object().isDoomed()) return;
    impact();
    destruct();
}

// Overrides call this for the flag and the sound. One that tests _didImpact has to do so before
// the call.
void GE_BaseProjectile::impact() {
    _didImpact = true;
    if (_impactSound) QVSoundManager::instance->playSoundObj(_impactSound, true, 0.45f, false);
}

void GE_BaseProjectile::hitTargetDirectly(float share) const {
    if (_targetUnit)
        _targetUnit->dealDamageByType(share * dmgPhysical, share * dmgEnergy, share * dmgFire, projectileOwner);
}

void GE_BaseProjectile::splash(ENUM_targetFaction side, bool inAir, float factor) const {
    // Both functions take the same arguments, so only the choice of the side differs.
    const auto deal = side == ENUM_targetFaction::enemies ? &GE_SubSys_UnitManager::dealEnemySplashDamageAtLocation
                                                          : &GE_SubSys_UnitManager::dealDovaVoduSplashDamageAtLocation;
    (unitManager().*deal)(position(), dmgPhysical * factor, dmgEnergy * factor, dmgFire * factor, AOERadius,
                          projectileOwner, !inAir, inAir);
}

void GE_BaseProjectile::showExplosion(Vec3 offset) const {
    // The size follows the splash radius: the default of 250 gives a scale of 5.
    fxManager().createExplosionAtLocation(position() + offset, AOERadius / 50.f, customExplosionMaterial,
                                          customParticleExplosionPrefab);
}

void GE_BaseProjectile::steerToward(Vec3 point) {
    _lastPosition = position();
    const Quat wanted = engine::lookRotation(point - _lastPosition);
    // The rate is in degrees per frame at 60 frames a second, so a rate of 2 allows 4 degrees in a
    // frame of 1/30 second.
    object().setRotation(
        engine::rotateTowards(object().rotation(), wanted, turnSpeedCurrent * QVTime::deltaTime * 60.f));
    // Moves along the new heading rather than toward the point, which makes the path a curve until
    // the two agree.
    object().moveLocal({0.f, 0.f, _moveSpeedCurrent * QVTime::deltaTime});
}

float GE_BaseProjectile::drawTurnGain() {
    return 0.011f + 0.022f * roll();
}

// Takes the first match in list order, which need not be the nearest.
GE_BaseUnit* GE_BaseProjectile::firstWithin(float reach, const UnitList& units) const {
    for (GE_BaseUnit* unit : units)
        if (unit && engine::sqrDistance({unit->x(), unit->hitPoint().y, unit->z()}, position()) < square(reach))
            return unit;
    return nullptr;
}

void GE_BaseProjectile::gatherTargetFaction(UnitList& units) const {
    const GE_SubSys_UnitManager& manager = unitManager();
    if (targetFaction == ENUM_targetFaction::enemies) {
        units = manager.getEnemies();
        return;
    }
    // The assignment drops the old contents, so a list that is gathered again does not pile up
    // duplicates.
    units = manager.getHeroes();
    append(units, manager.getTowers());
    append(units, manager.getHCIVehicles());
    if (GE_DovaVoduHQ* hq = manager.getHQ()) units.push_back(hq);
}
