/*
 * Gives several tower weapons what sets them apart: when they may fire, what a shot looks like and
 * what a round does. They override hooks of the shared weapon class and leave the rest to it. Some
 * hooks hand state to each other: the omnicannon's `canFire` sets the barrel exit, and the flak's
 * `doWeaponFX` picks the offset at which `dischargeRound` deals its damage. Those calls must
 * therefore keep that order within a shot.
 */
#include "units/towers/turrets.hpp"

#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/towers/tower.hpp"

ENGINE_COMPONENT(GE_BaseTurret);
ENGINE_COMPONENT(GE_TurretBlamwitzer);
ENGINE_COMPONENT(GE_TurretRocket);
ENGINE_COMPONENT(GE_TurretNeedler);
ENGINE_COMPONENT(GE_TurretGatling);
ENGINE_COMPONENT(GE_TurretPulseCannon);
ENGINE_COMPONENT(GE_TurretDisruptorchet);
ENGINE_COMPONENT(GE_TurretOmnicannon);
ENGINE_COMPONENT(GE_TurretAABAttery);
ENGINE_COMPONENT(GE_TurretShock);

namespace {

constexpr float omnicannonDeckRadius = 40.f;
constexpr float flakRadius = 250.f;
constexpr int shocksPerTarget = 21;

}  // namespace

GE_BaseTower* GE_BaseTurret::tower() const {
    // The `isTower` test is what makes the static cast valid. Without an owner, or with one that
    // is no tower, the result is null.
    return weaponOwner && weaponOwner->isTower() ? static_cast<GE_BaseTower*>(weaponOwner.get()) : nullptr;
}

bool GE_BaseTurret::towerIsWorking() const {
    return tower() && !tower()->isDisabled();
}

void GE_TurretGatling::describe(engine::Fields<GE_TurretGatling>& fields) {
    fields.inherit<GE_BaseTurret>();
    fields.optional("aimFromOverride", &GE_TurretGatling::aimFromOverride);
}

SceneObject& GE_TurretGatling::aimFrom() const {
    return aimFromOverride ? *aimFromOverride : GE_BaseTurret::aimFrom();
}

void GE_TurretGatling::doWeaponFXBoosted(GE_BaseUnit* target) {
    const Vec3 end = target->hitPoint() + scatter(trailSpread, 0.f, trailSpread);
    float width = 6.f * roll();
    width += trailThickness - roll() * lineFXWidthVariance * trailThickness * 3.f;
    // The fade value goes three quarters of the way from `trailFadeBy` to 1: 0.2 becomes 0.8.
    drawGlowLine(barrelExitPosition(), end, width, engine::colors::white, trailEndColor() * (0.5f * roll() + 0.5f),
                 trailLinger * 3.f, trailFadeBy + (1.f - trailFadeBy) * 0.75f);
}

void GE_TurretPulseCannon::doWeaponFXBoosted(GE_BaseUnit* target) {
    fxManager().setEnergyDischargeLine(barrelExitPosition(), target->hitPoint(), 2.f);
}

void GE_TurretDisruptorchet::doWeaponFX(GE_BaseUnit* target) {
    // Scattered once and shared, so that the three rays leave from the same point.
    const Vec3 start = barrelExitPosition() + scatter(25.f, 0.f, 25.f);
    drawRay(start, target->hitPoint(), 8, 16.f, MathLib::R45);
    drawRay(start, target->hitPoint(), 6, 8.f, MathLib::R22);
    drawRay(start, target->hitPoint(), 4, 4.f, MathLib::R11);
}

void GE_TurretOmnicannon::describe(engine::Fields<GE_TurretOmnicannon>& fields) {
    fields.inherit<GE_BaseTurret>();
    fields.required("cannonLayers", &GE_TurretOmnicannon::cannonLayers);
}

// The shot timer runs here as well as in the attack, which doubles the rate of fire.
void GE_TurretOmnicannon::update() {
    // Cleared in each frame, before the base update, so that a reload never holds the weapon up.
    _reloading = false;
    // Stops adding once the timer has reached `_rateOfFire`, so waiting time does not pile up into
    // extra shots.
    if (_timeSig < _rateOfFire) _timeSig += QVTime::deltaTime;
    if (towerIsWorking()) turnLayers();
    GE_BaseTurret::update();
}

// Alternate decks turn in opposite directions, and the growing drift keeps their speeds apart. The
// first four get -3.1, 3.6, -2.1 and 4.6 degrees, each times `deltaP`.
void GE_TurretOmnicannon::turnLayers() {
    float drift = 0.f;
    float spin = -3.1f;
    for (SceneObject* layer : cannonLayers) {
        layer->rotate({0.f, (drift + spin) * QVTime::deltaP, 0.f});
        drift += 0.5f;
        spin = -spin;
    }
}

bool GE_TurretOmnicannon::canFire(GE_BaseUnit* target) {
    if (!target) return false;
    const float bearing = MathLib::getXZVec3DiffRadians(position(), target->position());
    for (const SceneObject* layer : cannonLayers) {
        // Yaw counts from the z axis and the bearing from the x axis, hence the 90 minus: a yaw of
        // 90 degrees gives a facing of 0.
        const float facing = MathLib::degreesToRadians(90.f - layer->eulerAngles().y);
        if (std::abs(MathLib::getShortestAngleDiff(facing, bearing)) >= MathLib::R11) continue;
        // The first deck in list order that faces the target wins, even if a later one faces it
        // more squarely. When none does, the override keeps its last value.
        _barrelExitOverride = layer->position() + layer->forward() * omnicannonDeckRadius;
        return true;
    }
    return false;
}

void GE_TurretOmnicannon::doWeaponFX(GE_BaseUnit* target) {
    drawRay(barrelExitPosition(), target->hitPoint(), 10, 25.f, MathLib::R11 * 0.5f);
}

void GE_TurretAABAttery::updateInternalVales() {
    GE_BaseTurret::updateInternalVales();
    // Changes the owner, not the weapon: ground targets are ruled out, while the owner's setting
    // for air stays as it was.
    if (weaponOwner) weaponOwner->setTargetKinds(weaponOwner->hitsAir(), false);
}

void GE_TurretAABAttery::doWeaponFX(GE_BaseUnit* target) {
    // Kept in a member because `dischargeRound` needs the same offset; a new roll there would put
    // the damage away from the visible burst.
    _airOffset = scatter(100.f, 50.f, 100.f);
    const Vec3 burst = target->hitPoint() + _airOffset;
    drawTracer(burst, 0.5f * roll() + 0.5f);
    fxManager().createAntiAirBurstAtLocation(burst);
}

void GE_TurretAABAttery::dischargeRound(GE_BaseUnit* target) {
    unitManager().dealEnemySplashDamageAtLocation(target->hitPoint() + _airOffset, 0.f, 0.f, damage(dmgType::fire),
                                                  flakRadius, weaponOwner, false, true);
}

void GE_TurretShock::describe(engine::Fields<GE_TurretShock>& fields) {
    fields.inherit<GE_BaseTurret>();
    fields.required("turret", &GE_TurretShock::turret);
}

void GE_TurretShock::update() {
    GE_BaseTurret::update();
    // Turns 30 degrees a second, whether or not the tower is working.
    turret->rotate({0.f, 30.f * QVTime::deltaTime, 0.f});
}

void GE_TurretShock::setWeaponReloading() {
    GE_BaseTurret::setWeaponReloading();
    // A new load starts with a full count of rounds for its first target.
    targetCycle = 0;
}

void GE_TurretShock::doWeaponFX(GE_BaseUnit* target) {
    drawRay(barrelExitPosition(), target->hitPoint(), 10, 16.f, MathLib::R45);
}

void GE_TurretShock::dischargeRound(GE_BaseUnit* target) {
    if (target) {
        target->applySlow(0.1f, 5.f);
        target->dealDamageByType(damage(dmgType::physical), damage(dmgType::energy), damage(dmgType::fire),
                                 weaponOwner);
    }
    // Rounds without a target count too. The 21st round since the last reset brings the counter to
    // 21, clears it and makes the owner let go, so that another target can get its turn.
    if (++targetCycle < shocksPerTarget) return;
    targetCycle = 0;
    weaponOwner->setAggressionTargetNull();
}
