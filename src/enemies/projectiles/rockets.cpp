/*
 * Flies three kinds of rocket that launch with no turn rate and gain it in flight until they are
 * close enough to detonate. The homing rocket refreshes its aim point from the target in each
 * update and adds a drifting offset. The Styx rocket flies the same way, but its impact() first
 * launches children at other enemies and then weakens its own blast. The air-to-ground rocket
 * settles its aim point at launch and never tracks again, so the warning blip placed there stays
 * true.
 */
#include "enemies/projectiles/rockets.hpp"

#include "battle/game_map.hpp"
#include "data/settings.hpp"
#include "enemies/projectiles/warning_blip.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

ENGINE_COMPONENT(GE_ProjectileRocket);
ENGINE_COMPONENT(GE_ProjectileStyxRocket);
ENGINE_COMPONENT(GE_AirToGroundRocket);

namespace {

/// What a rocket's turn rate gains in each frame near its aim point, so that it cannot circle it for ever.
constexpr float closeInTurnGain = 0.05f;
constexpr int styxChildren = 5;

}  // namespace

void RocketBase::describe(engine::Fields<RocketBase>& fields) {
    fields.inherit<GE_BaseProjectile>();
    WeaponLightSettings::describeIn(fields);
}

void RocketBase::init() {
    // Drawn once for each rocket, so those of one volley bend toward the target at different
    // rates.
    turnSpeedIncreaseBy = drawTurnGain();
    GE_BaseProjectile::init();
    if (GE_Settings::LightingQuality > 2 && lightSettings.lightIntensity > 0.f)
        lightSettings.createLight(object(), trailColor);
}

void GE_ProjectileRocket::describe(engine::Fields<GE_ProjectileRocket>& fields) {
    fields.inherit<RocketBase>();
    fields.optional("wanderAmount", &GE_ProjectileRocket::wanderAmount);
}

void GE_ProjectileRocket::launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer,
                                 float turnSpeedModifyer, GE_BaseUnit* owner, Vec3 lead) {
    RocketBase::launch(from, rotation, target, speedModifyer, turnSpeedModifyer, owner, lead);
    // These replace the full values that the base launch has just set. With a target speed of 800
    // the rocket leaves at 200.
    turnSpeedCurrent = 0.f;
    _moveSpeedCurrent = 0.25f * _moveSpeedTarget;
}

void GE_ProjectileRocket::update() {
    RocketBase::update();
    // Tracking resets the aim point to the hit point before the offset is added, so the offset
    // does not build up from frame to frame. Once the target is gone, the last point stays without
    // further wandering.
    if (trackTarget()) wander();
    if (QVTime::deltaTime == 0.f) return;

    if (turnSpeedCurrent < turnSpeedTarget) turnSpeedCurrent += turnSpeedIncreaseBy * QVTime::deltaP;
    const Vec3 toGo = _targetPosition + _heightVec - position();
    if (engine::sqrLength(toGo) < square(150.f)) turnSpeedCurrent += closeInTurnGain * QVTime::deltaP;
    if (engine::sqrLength(toGo) < square(55.f)) return detonate();
    if (_moveSpeedCurrent < _moveSpeedTarget) _moveSpeedCurrent += 5.f * QVTime::deltaP;
    steerToward(_targetPosition + _heightVec * QVTime::deltaP);

    // A negative product means that the aim point lies behind the rocket. The aim then rises
    // toward 100 units above the point, and sinks back to 5 once the rocket faces it again.
    const bool hasOvershot = dot(onGround(object().forward()), toGo) < 0.f;
    ease(_heightVec.y, hasOvershot ? 100.f : 5.f, QVTime::delta20);
}

void GE_ProjectileRocket::wander() {
    _wanderTimer += QVTime::deltaTime;
    // Picks a new offset about once a second; the easing below glides to it instead of jumping.
    if (_wanderTimer > 1.f) {
        _wanderTimer = 0.f;
        _targetWander = scatter(wanderAmount, 0.f, wanderAmount);
    }
    ease(_currentWander, _targetWander, QVTime::delta10);
    _targetPosition += _currentWander * QVTime::deltaP;
}

void GE_ProjectileRocket::impact() {
    RocketBase::impact();
    hitTargetDirectly(0.25f);
    splash(ENUM_targetFaction::enemies, _targetIsAirBourne);
    showExplosion();
}

void GE_ProjectileStyxRocket::describe(engine::Fields<GE_ProjectileStyxRocket>& fields) {
    fields.inherit<GE_ProjectileRocket>();
    fields.required("spawnedRocket", &GE_ProjectileStyxRocket::spawnedRocket);
}

void GE_ProjectileStyxRocket::impact() {
    // The list can be empty although the target lives: a villain is not on it.
    const UnitList& enemies = unitManager().getEnemies();
    // _didImpact has to be read before the base impact() sets it, so that the rocket splits only
    // once.
    if (_targetUnit && !_didImpact && !enemies.empty()) {
        // Five draws, not five children: a draw of the rocket's own target launches nothing, and
        // one enemy can be drawn more than once.
        for (int attempt = 0; attempt < styxChildren; ++attempt) {
            GE_BaseUnit* enemy = QVTools::getRandomElementFromList(enemies);
            if (enemy && enemy != _targetUnit) launchChildAt(*enemy);
        }
    }
    // Comes after the children, which take their share of the full damage. From 100 physical, each
    // child gets 20, the rocket's splash keeps 60, and its direct hit adds a quarter of that, 15.
    dmgPhysical *= 0.6f;
    dmgEnergy *= 0.6f;
    dmgFire *= 0.6f;
    GE_ProjectileRocket::impact();
}

void GE_ProjectileStyxRocket::launchChildAt(GE_BaseUnit& enemy) {
    auto* child = parentSystem()->createTypedObjectFromPrefab<GE_BaseProjectile>(spawnedRocket);
    if (!child) return;
    // launch() keeps only the yaw, so each child leaves level in a random direction.
    const Quat heading = engine::lookRotation(scatter(1.f, 0.f, 1.f) + engine::axis::up);
    child->launch(position(), heading, &enemy, 1.f, 1.f, projectileOwner, Vec3(0.f));
    // Replaces the damage and radius of the child's template with shares of this rocket's own.
    child->dmgPhysical = 0.2f * dmgPhysical;
    child->dmgEnergy = 0.2f * dmgEnergy;
    child->dmgFire = 0.2f * dmgFire;
    child->AOERadius = 0.5f * AOERadius;
}

void GE_AirToGroundRocket::describe(engine::Fields<GE_AirToGroundRocket>& fields) {
    fields.inherit<RocketBase>();
    fields.optional("wanderAmount", &GE_AirToGroundRocket::wanderAmount);
}

void GE_AirToGroundRocket::launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer,
                                  float turnSpeedModifyer, GE_BaseUnit* owner, Vec3 lead) {
    RocketBase::launch(from, rotation, target, speedModifyer, turnSpeedModifyer, owner, lead);
    turnSpeedCurrent = 0.f;
    _moveSpeedCurrent = 300.f;
    // Has to follow the base launch, which sets the aim point to the target, and precede the blip,
    // which marks the scattered point.
    _targetPosition += scatter(wanderAmount, 0.f, wanderAmount);
    _warningBlip = GE_GameMap::instance->createGroundWarningBlipAtLocation(_targetPosition, false);
    if (_warningBlip) _warningBlip->maxScale = 1.2f;
}

void GE_AirToGroundRocket::update() {
    RocketBase::update();
    // The gains below do not scale with time, so a paused frame must not reach them.
    if (QVTime::deltaTime == 0.f) return;
    if (turnSpeedCurrent < turnSpeedTarget) turnSpeedCurrent += turnSpeedIncreaseBy;
    const Vec3 aimPoint = _targetPosition + _heightVec;
    const float sqrToGo = engine::sqrDistance(aimPoint, position());
    if (sqrToGo < square(75.f)) turnSpeedCurrent += closeInTurnGain;
    if (sqrToGo < square(50.f)) return detonate();
    if (_moveSpeedCurrent < _moveSpeedTarget) _moveSpeedCurrent += 10.f;
    steerToward(aimPoint);
}

void GE_AirToGroundRocket::impact() {
    RocketBase::impact();
    // Uses the configured side, unlike the homing rocket, which hurts enemies whatever its
    // targetFaction says.
    splash(targetFaction, _targetIsAirBourne);
    showExplosion();
}

void GE_AirToGroundRocket::destruct() {
    RocketBase::destruct();
    // The blip goes with the rocket, however that ends.
    if (GE_groundTargetWarningBlip* blip = std::exchange(_warningBlip, nullptr)) blip->destruct();
}
