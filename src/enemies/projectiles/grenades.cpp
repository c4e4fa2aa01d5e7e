/*
 * Throws physical bombs with a single push and lets the physics carry them. Grenades burst on a
 * fuse or when a listed unit comes close, and keep two lists for this: all possible targets, and
 * those near enough to watch. Cluster bombs compare the ground they have covered with the throw's
 * length to decide when to split, and the small ones also carry a backup timer.
 */
#include "enemies/projectiles/grenades.hpp"

#include <algorithm>

#include "battle/game_map.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

ENGINE_COMPONENT(GE_Grenade);
ENGINE_COMPONENT(GE_ClusterBombMain);
ENGINE_COMPONENT(GE_ClusterBombSub);

namespace {

constexpr float tumbleTorque = 8e7f;
constexpr float triggerDistance = 75.f;
constexpr float watchDistance = 600.f;
/// For this long a grenade passes through scenery, so that it clears its thrower's cover.
constexpr float freeFlightSeconds = 0.5f;

/// Near throws go high and short, far ones flat and long.
Vec3 lob(Vec3 toTarget, float carry) {
    constexpr float strength = 13.5f;
    constexpr float typicalRange = 400.f;
    const float range = length(toTarget);
    // At a range of 400 both factors are 1. At 200 the flatness is 0.5 and the steepness is held
    // at 1.5; at 800 it is the other way round.
    const float flatness = std::clamp(range / typicalRange, 0.5f, 1.5f);
    const float steepness = std::clamp(typicalRange / range, 0.5f, 1.5f);
    const Vec3 along = engine::normalized(toTarget) * strength * flatness * carry;
    // Only the ground part of the direction is kept. The climb depends on the range alone, not on
    // whether the target stands higher or lower.
    return {along.x, strength * 1.2f * steepness, along.z};
}

void push(engine::RigidBody& body, Vec3 launchVector) {
    // Scaling by the mass cancels it out, so heavy and light bombs fly the same arc.
    body.addForce(launchVector * body.mass * 1000.f);
}

}  // namespace

void GE_Grenade::describe(engine::Fields<GE_Grenade>& fields) {
    fields.inherit<GE_BaseProjectile>();
    fields.required("rb", &GE_Grenade::rb);
    fields.optional("launchVelocityVariance", &GE_Grenade::launchVelocityVariance);
}

void GE_Grenade::init() {
    GE_BaseProjectile::init();
    object().setLayer(engine::Layer::projectileFreeClip);
}

void GE_Grenade::launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                        GE_BaseUnit* owner, Vec3 lead) {
    GE_BaseProjectile::launch(from, rotation, target, speedModifyer, turnSpeedModifyer, owner, lead);
    const Vec3 aimPoint = target->position() + lead + scatter(1.f, 1.f, 1.f) * launchVelocityVariance;
    shove(lob(aimPoint - from, 0.9f));
    rb->addTorque(object().right() * tumbleTorque);
    // Comes after the base launch, because the near list is measured from where the grenade is.
    prime();
}

void GE_Grenade::launchDirect(Vec3 from, float vel, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                              GE_BaseUnit* owner, Vec3 lead) {
    GE_BaseProjectile::launch(from, aroundUp(0.f), target, speedModifyer, turnSpeedModifyer, owner, lead);
    // Flies along the straight line to the target, height included, with no scatter; the lead goes
    // only to the base launch.
    shove(engine::normalized(target->position() - from) * vel);
    prime();
}

void GE_Grenade::shove(Vec3 launchVector) const {
    push(*rb, launchVector);
}

void GE_Grenade::prime() {
    // The random part sets off grenades thrown together at different moments.
    lightFuse(4.f - roll());
    updateTotalTargets();
    updateNearTargets();
}

void GE_Grenade::updateNearTargets() {
    _targetUnitsNear.clear();
    // The watch distance is eight times the trigger distance, so units have to cross a wide band
    // before they can set the grenade off.
    for (GE_BaseUnit* unit : _targetUnitsTotal)
        if (unit && engine::sqrDistance(unit->position(), position()) < square(watchDistance))
            _targetUnitsNear.push_back(unit);
}

void GE_Grenade::update() {
    GE_BaseProjectile::update();
    _age += QVTime::deltaTime;
    if (_age > freeFlightSeconds && object().layer() != engine::Layer::projectiles)
        object().setLayer(engine::Layer::projectiles);
    // The lists from the launch serve for the first second. From then on the near list is rebuilt
    // each frame, and after two seconds the total list as well, ahead of the near one that draws
    // on it. A unit that joins the battle after the throw is therefore not noticed before two
    // seconds have passed.
    if (_age > 2.f) updateTotalTargets();
    if (_age > 1.f) updateNearTargets();
    if (firstWithin(triggerDistance, _targetUnitsNear)) detonate();
}

void GE_Grenade::impact() {
    // The fuse and a nearby unit can both ask for the burst, and the splash must be dealt only
    // once.
    if (_didImpact) return;
    GE_BaseProjectile::impact();
    splash(targetFaction, _targetIsAirBourne);
    if (explosionType == ENUM_explosionType::gibSplat) fxManager().createSplatterAtLocation(position(), 1.f);
    if (explosionType == ENUM_explosionType::fire) showExplosion();
}

void GE_ClusterBombMain::describe(engine::Fields<GE_ClusterBombMain>& fields) {
    fields.inherit<GE_BaseProjectile>();
    fields.required("rb", &GE_ClusterBombMain::rb);
}

void GE_ClusterBombMain::init() {
    GE_BaseProjectile::init();
    object().setLayer(engine::Layer::projectiles);
}

void GE_ClusterBombMain::launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer,
                                float turnSpeedModifyer, GE_BaseUnit* owner, Vec3 lead) {
    GE_BaseProjectile::launch(from, rotation, target, speedModifyer, turnSpeedModifyer, owner, lead);
    const Vec3 toTarget = target->position() - from;
    // This is the squared distance, in spite of its name, and update compares it with a sum of
    // squares.
    _targetDist = engine::sqrLength(toTarget);
    push(*rb, lob(toTarget, 1.6f));
    lightFuse(4.f);
}

void GE_ClusterBombMain::update() {
    GE_BaseProjectile::update();
    if (_didImpact) return;
    // A sum of squared steps lags far behind the squared distance, so only a throw at arm's length gets to split.
    const Vec3 here = onGround(position());
    _xzDistanceTravelled += engine::sqrDistance(here, std::exchange(_lastPosition, here));
    // For a target 300 away the limit is 90000, while thirty steps of 10 add up to only 3000.
    if (_xzDistanceTravelled > _targetDist) {
        GE_GameMap::instance->spawnClusterBombsAtLocation(position(), 10);
        return destruct();
    }
    // _extraTorque is the time left in seconds, not a strength: the same torque is added each
    // frame until it runs out.
    if (_extraTorque > 0.f) rb->addTorque(object().right() * tumbleTorque);
    _extraTorque -= QVTime::deltaTime;
}

void GE_ClusterBombMain::impact() {
    GE_BaseProjectile::impact();
    // Always hits enemies, whatever targetFaction holds, unlike the grenade's splash.
    splash(ENUM_targetFaction::enemies, _targetIsAirBourne);
    showExplosion();
}

void GE_ClusterBombSub::update() {
    GE_ClusterBombMain::update();
    _bacckupImpactTimer += QVTime::deltaTime;
    // No roll is drawn in the first second. After it, each frame has a small chance to set the
    // bomb off, which spreads out the bursts of a cluster, and past 1.75 seconds it goes off for
    // certain.
    if (_bacckupImpactTimer > 1.f && (roll() > 0.99f || _bacckupImpactTimer > 1.75f)) detonate();
}
