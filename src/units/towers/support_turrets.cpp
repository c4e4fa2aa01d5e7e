/*
 * Runs three turrets that help their own side: one heals, one hands out shields and one launches a
 * drone. The tower mounts a turret, fills in its table values and then calls updateInternalVales,
 * where the first two turn the tower's search to friends and the third spawns its drone. Later
 * updates work from the near targets that the owning tower gathers, or pass the tower's damage
 * bonus on to the drone.
 */
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/towers/tower.hpp"
#include "units/towers/turrets.hpp"
#include "units/vehicles/chopper.hpp"

ENGINE_COMPONENT(GE_TurretHealthGun);
ENGINE_COMPONENT(GE_TurretShieldEmitter);
ENGINE_COMPONENT(GE_TurretVelocadrone);

namespace {

/// How much worse off another patient must be to jump the queue.
constexpr float triageMargin = 0.2f;
constexpr float shieldInterval = 10.f;

// Has to run after the tower's applyTypeSettings, which sets the search back to enemies and clears
// selfTargetCheck on every install.
void lookForFriends(GE_BaseTower* tower, towerTargettingType friends) {
    if (!tower) return;
    tower->switchTargettingType(friends);
    tower->selfTargetCheck = true;
}

}  // namespace

void GE_TurretHealthGun::updateInternalVales() {
    GE_BaseTurret::updateInternalVales();
    _heals = true;
    lookForFriends(tower(), towerTargettingType::heroes);
}

// With the present target at 0.7 health, another must be below 0.5, so one at 0.4 takes over and
// the next would have to be below 0.2.
void GE_TurretHealthGun::update() {
    GE_BaseTurret::update();
    if (!weaponOwner || !weaponOwner->getAggressionTarget()) return;
    for (GE_BaseUnit* unit : weaponOwner->getNearTargets()) {
        if (!unit || unit->getHealthP() >= weaponOwner->getAggressionTarget()->getHealthP() - triageMargin) continue;
        if (engine::sqrDistance(unit->position(), position()) < sqrRange) weaponOwner->setAggressionTarget(unit);
    }
}

bool GE_TurretHealthGun::canFire(GE_BaseUnit* target) {
    return target && target->getHealthP() < 1.f;
}

// The damage is a percentage of full health: 5 heals 0.05. tuneTurret leaves physical damage at 0
// unless the table row names that type.
void GE_TurretHealthGun::dischargeRound(GE_BaseUnit* target) {
    target->heal(damage(dmgType::physical) / 100.f);
}

void GE_TurretShieldEmitter::describe(engine::Fields<GE_TurretShieldEmitter>& fields) {
    fields.inherit<GE_BaseTurret>();
    fields.required("baseObj", &GE_TurretShieldEmitter::baseObj);
    fields.optional("ringA", &GE_TurretShieldEmitter::ringA);
    fields.optional("ringB", &GE_TurretShieldEmitter::ringB);
    fields.optional("ringC", &GE_TurretShieldEmitter::ringC);
    fields.required("ball", &GE_TurretShieldEmitter::ball);
}

void GE_TurretShieldEmitter::init() {
    GE_BaseTurret::init();
    _reloading = true;
}

void GE_TurretShieldEmitter::updateInternalVales() {
    GE_BaseTurret::updateInternalVales();
    lookForFriends(tower(), towerTargettingType::dovavodu);
}

void GE_TurretShieldEmitter::update() {
    if (tower()) recharge();
    if (_numCharges >= 1 && weaponOwner) shieldNearestDamagedAlly();
    if (QVTime::deltaTime == 0.f) return;
    animateRings();
    GE_BaseTurret::update();
}

void GE_TurretShieldEmitter::recharge() {
    _shieldTimer -= QVTime::deltaTime;
    if (_shieldTimer >= 0.f) return;
    _shieldTimer = shieldInterval;
    // Charges are set, not added, so unused ones do not pile up: a level 2 tower starts each round
    // with two.
    _numCharges = tower()->getCurrentLevel();
}

// Spends at most one charge per update, and keeps it when nobody in range is both hurt and
// unshielded. Passing over shielded units leaves the next charge for another ally.
void GE_TurretShieldEmitter::shieldNearestDamagedAlly() {
    const auto needsShield = [](const GE_BaseUnit& unit) { return unit.getHealthP() < 1.f && !unit.hasShield(); };
    GE_BaseUnit* nearest = nearestOf(weaponOwner->getNearTargets(), position(), wpnRange(), needsShield);
    if (!nearest) return;
    fxManager().createXZLightningRay(barrelExitPosition(), nearest->hitPoint(), trailStartColor(), 2, 10, 8.f,
                                     MathLib::R22, 60.f, 0.98f);
    --_numCharges;
    nearest->shield(shieldInterval + 1.f, 1);
}

// A spent emitter collapses, and grows back as its next charges near.
void GE_TurretShieldEmitter::animateRings() {
    ease(_scaleP, _numCharges >= 1 ? 1.f : 1.f - _shieldTimer / shieldInterval, QVTime::delta10);
    // The fifth power keeps the rings slow until they are nearly full size: scale 1 gives 14,
    // while scale 0.5 gives 0.44, which the floor lifts to 2.
    ease(_ringSpeed, std::max(14.f * square(square(_scaleP)) * _scaleP, 2.f), QVTime::delta25);
    if (!towerIsWorking()) return;

    const auto spin = [this](SceneObject* ring, Vec3 axis) {
        if (!ring) return;
        ring->rotate(axis * _ringSpeed);
        ring->setLocalScale(_scaleP * (0.9f + 0.1f * roll()));
    };
    baseObj->rotate({0.f, _ringSpeed * 0.25f, 0.f});
    spin(ringA, {0.f, 0.f, 1.f});
    spin(ringB, {0.75f, 0.f, 0.f});
    spin(ringC, {0.f, -0.5f, 0.f});
    ball->setLocalScale(_scaleP * roll());
}

void GE_TurretVelocadrone::updateInternalVales() {
    GE_BaseTurret::updateInternalVales();
    // Level 1 takes the first drone of the list, and a level of 0 or past its end spawns none.
    // tuneTurret sets velocadroneLevel just before this runs.
    const int index = velocadroneLevel - 1;
    engine::log::info("velocadroneLevel - 1: {}", index);
    const auto& drones = BRAXOAssets::instance->dovavodu_velocadrones;
    if (index < 0 || index >= std::ssize(drones)) return;

    _drone = dynamic_cast<GE_Velocadrone*>(
        unitManager().spawnHCIVehicle(drones[static_cast<std::size_t>(index)], position()));
    if (!_drone) return;
    _drone->spawnerUnit = weaponOwner;
    // Or it would set out for the middle of the map.
    _drone->setTargetPosition(position());
    if (_drone->hasWeapon()) equip(*_drone->weapon());
}

// The drone's gun takes over the pad's values, with any reload time under 0.1 raised to 0.1. Its
// updateInternalVales comes last so that it works from the new values.
void GE_TurretVelocadrone::equip(GE_BaseWeapon& droneGun) const {
    droneGun.setDamage(dmgType::physical, damage(dmgType::physical));
    droneGun.setRoundsPerSecond(roundsPerSecond());
    droneGun.setMagazineSize(magazineSize());
    droneGun.setReloadSeconds(std::max(reloadSeconds(), 0.1f));
    droneGun.setWpnRange(wpnRange());
    droneGun.updateInternalVales();
}

void GE_TurretVelocadrone::update() {
    if (_drone && weaponOwner) _drone->towerDMGBonus = weaponOwner->arbitraryDynamicDMGBonusMultipier;
    GE_BaseTurret::update();
}

void GE_TurretVelocadrone::destruct() {
    // _drone is emptied first, so a second call finds nothing to destroy, and a drone that is
    // already doomed is left alone.
    GE_Velocadrone* drone = std::exchange(_drone, nullptr);
    if (drone && !drone->object().isDoomed()) drone->destruct();
    GE_BaseTurret::destruct();
}
