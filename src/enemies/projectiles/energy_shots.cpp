/*
 * Flies energy shots at a tracked target by a fixed distance a frame and detonates them on
 * arrival. The ball lists the units near its target at launch, spends a shrinking store of damage
 * on them in flight, and puts what remains into its burst. The pellet only draws a streak and hits
 * its target.
 */
#include "enemies/projectiles/energy_shots.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/mesh_util.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

ENGINE_COMPONENT(GE_DisruptorBall);
ENGINE_COMPONENT(GE_EnergyPellet);

namespace {

constexpr float ballStep = 40.f;
constexpr float pelletStep = 35.f;
/// The zaps get this share of the ball's damage, and each zap this share of what is left.
constexpr float zapShare = 0.1f;

}  // namespace

void EnergyShot::flyOn(float step) {
    trackTarget();
    // Measured before the move, because moveTowards then puts the shot right on the target. From
    // 100 away with a step of 40, it stands at 60, then 20, and detonates in the third frame.
    const bool arrives = distance(position(), _targetPosition) <= step;
    object().setPosition(engine::moveTowards(position(), _targetPosition, step));
    if (arrives) detonate();
}

void GE_DisruptorBall::launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer,
                              float turnSpeedModifyer, GE_BaseUnit* owner, Vec3 lead) {
    EnergyShot::launch(from, rotation, target, speedModifyer, turnSpeedModifyer, owner, lead);
    // The near list is picked out of the total list, so the total must be gathered first. The
    // ball's update refreshes neither.
    updateTotalTargets();
    updateNearTargets();
}

void GE_DisruptorBall::updateNearTargets() {
    _targetUnitsNear.clear();
    // The factor applies to the square, so the reach is about 1.22 times AOERadius: 122 for a
    // radius of 100.
    for (GE_BaseUnit* unit : _targetUnitsTotal)
        if (unit && engine::sqrDistance(unit->hitPoint(), _targetPosition) < square(AOERadius) * 1.5f)
            _targetUnitsNear.push_back(unit);
}

void GE_DisruptorBall::update() {
    EnergyShot::update();
    // The step does not scale with time, so without this the shot would fly on while time stands
    // still.
    if (QVTime::deltaTime == 0.f) return;
    // Filled once only, or the zaps would never use it up. Damage of 100 physical and 200 energy
    // gives a store of 30.
    if (!std::exchange(_hasSetPeripheralDamage, true))
        peripheralDMG = zapShare * dmgPhysical + zapShare * dmgEnergy + zapShare * dmgFire;
    if (peripheralDMG > 0.f && !_targetUnitsNear.empty()) zapNext();
    flyOn(ballStep);
}

void GE_DisruptorBall::zapNext() {
    // Takes the units in turn and wraps round, which needs a list that is not empty; update checks
    // that. An empty entry costs the frame's zap but no damage.
    GE_BaseUnit* unit = _targetUnitsNear[_peripheralDMGIndex++ % _targetUnitsNear.size()];
    if (!unit) return;
    if (engine::sqrDistance(unit->position(), position()) < square(AOERadius))
        fxManager().createXZLightningRay(position(), unit->hitPoint(), BRAXOAssets::gcol_dmgEnergy, 2, 10, 10.f,
                                         MathLib::R45, 30.f, 0.96f);
    // The damage lands even when the ball is too far off for a ray to be drawn. A store of 30
    // gives 3, then 2.7, then 2.43, and never quite runs out.
    unit->dealDamage(peripheralDMG * zapShare, dmgType::energy, projectileOwner);
    peripheralDMG -= peripheralDMG * zapShare;
}

// A target on the ground takes the burst twice: directly, and from the splash.
void GE_DisruptorBall::impact() {
    EnergyShot::impact();
    // With 24.3 left in the store and 200 energy, the burst is 124.3. All of it counts as energy,
    // whatever type filled the store.
    const float burst = peripheralDMG + 0.5f * dmgEnergy;
    if (_targetUnit) _targetUnit->dealDamage(burst, dmgType::energy, projectileOwner);
    unitManager().dealEnemySplashDamageAtLocation(_targetPosition, 0.f, burst, 0.f, AOERadius, projectileOwner, true,
                                                  false);
    explodeAt(position(), AOERadius / 50.f, ExplosionLook::electro);
}

void GE_EnergyPellet::describe(engine::Fields<GE_EnergyPellet>& fields) {
    fields.inherit<EnergyShot>();
    fields.required("mf", &GE_EnergyPellet::mf);
}

void GE_EnergyPellet::init() {
    EnergyShot::init();
    QVMeshUtil::setMeshColor(mf, BRAXOAssets::instance->color_en);
}

void GE_EnergyPellet::update() {
    EnergyShot::update();
    if (QVTime::deltaTime == 0.f) return;
    const Color streak = BRAXOAssets::gcol_dmgEnergy;
    drawGlowLine(position(), _lastPosition, 2.f, streak, streak * 0.9f, 10.f, 0.9f);
    _lastPosition = position();
    flyOn(pelletStep);
}

void GE_EnergyPellet::impact() {
    EnergyShot::impact();
    if (_targetUnit) _targetUnit->dealDamage(dmgEnergy, dmgType::energy, projectileOwner);
}
