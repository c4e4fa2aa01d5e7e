/*
 * Makes an enemy that travels in hops and fires from an opening shell. One hinge value, eased open
 * when it faces its target and shut while moving, sets the lid's angle, the damage taken and
 * whether it may fire. Speed and turning are given only in the air, and facing the target holds
 * the hop timer at zero, so it stays down to shoot.
 */
#include "enemies/kinds/gun_clam.hpp"

#include <algorithm>

#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_EnemySC_GunClam);

namespace {

constexpr float aimTolerance = 10.f;
constexpr float openEnoughToFire = 0.75f;
constexpr float secondsBetweenHops = 0.6f;

}  // namespace

void GE_EnemySC_GunClam::describe(engine::Fields<GE_EnemySC_GunClam>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.required("mainBody", &GE_EnemySC_GunClam::mainBody);
    fields.required("gcTop", &GE_EnemySC_GunClam::gcTop);
    fields.optional("isHyper", &GE_EnemySC_GunClam::isHyper);
}

void GE_EnemySC_GunClam::init() {
    GE_BaseEnemy::init();
    _movementEaseThreshhold = 75.f;
    _wpDistThresh = 75.f;
    // Stored before the first update, because applyShell overwrites the live values every frame.
    _basePhysMultiplier = damageTaken(dmgType::physical);
    _baseEnMultiplier = damageTaken(dmgType::energy);
    _baseFireMultiplier = damageTaken(dmgType::fire);
}

void GE_EnemySC_GunClam::update() {
    GE_BaseEnemy::update();
    applyShell();
    hop();
}

void GE_EnemySC_GunClam::applyShell() {
    // Runs from 0.1 when shut to 1 when open. Half open it is 0.55, which lowers a base multiplier
    // of 0.8 to 0.55 but leaves one of 0.4 alone. The hyper kind caps energy and fire at 0.25 even
    // when open.
    const float exposure = 0.9f * _hingeOpen + 0.1f;
    const float heatExposure = isHyper ? std::min(exposure, 0.25f) : exposure;
    setDamageTaken(dmgType::physical, std::min(_basePhysMultiplier, exposure));
    setDamageTaken(dmgType::energy, std::min(_baseEnMultiplier, heatExposure));
    setDamageTaken(dmgType::fire, std::min(_baseFireMultiplier, heatExposure));
    gcTop->setLocalEulerAngles({0.f, 0.f, 45.f * _hingeOpen - 8.f});
}

void GE_EnemySC_GunClam::hop() {
    if (_jumpTimer > secondsBetweenHops) {
        // Assigned rather than added, since the vertical speed goes on sinking while the clam
        // rests on the ground. From 5 it reaches zero after a quarter of a second, so a hop lasts
        // about half a second.
        _jumpVY = 5.f;
        _jumpTimer = 0.f;
    }
    mainBody->setLocalPosition({0.f, _jumpY, 0.f});
    mainBody->setLocalEulerAngles({0.f, -90.f, 0.75f * _jumpY});
    _jumpY = std::max(_jumpY + _jumpVY * QVTime::deltaP, 0.f);
    _jumpVY -= 20.f * QVTime::deltaTime;

    const bool inAir = _jumpY > 0.f;
    moveSpeed = inAir ? _topSpeed * _moveSpeedMultiplyer : 0.f;
    setTurningSpeed(inAir ? _turnSpeedBoost * 0.1f * _moveSpeedMultiplyer : 0.f);
    if (!inAir) _jumpTimer += QVTime::deltaTime;
}

void GE_EnemySC_GunClam::updateTotalTargets() {
    _totalTargetUnitsArray = unitManager().getHeroes();
}

void GE_EnemySC_GunClam::setHQMode() {
    GE_BaseEnemy::setHQMode();
    _targetLocationThreshhold = 900.f;
    _movementEaseThreshhold = 120.f;
    _turnSpeedBoost = 2.f;
}

void GE_EnemySC_GunClam::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    // Only a hero's hit redirects it here. Damage without a source goes straight to the base
    // class.
    if (source && source->isHero()) {
        _interuptVal = 2.f;
        movementProgressionInterupt();
        _aggressionTarget = source;
    }
    GE_BaseEnemy::dealDamage(dmg, dType, source);
}

bool GE_EnemySC_GunClam::facesTarget() const {
    if (!_aggressionTarget) return false;
    const Quat wanted = engine::lookRotation(_aggressionTarget->position() - position());
    return engine::angleBetween(_currentTurnRotation, wanted) < aimTolerance;
}

bool GE_EnemySC_GunClam::canAttack() {
    return _hingeOpen >= openEnoughToFire && facesTarget() && GE_BaseEnemy::canAttack();
}

void GE_EnemySC_GunClam::setAttackDisplay(bool) {
    if (!_aggressionTarget) return;
    const bool onTarget = facesTarget();
    // A hop already under way still finishes, as this only delays the next one.
    if (onTarget) _jumpTimer = 0.f;
    // Losing the aim closes the shell again, and below 0.75 canAttack refuses to fire.
    ease(_hingeOpen, onTarget ? 1.f : 0.f, QVTime::deltaTime * 10.f);
}

void GE_EnemySC_GunClam::setMovementDisplay() {
    ease(_hingeOpen, 0.f, QVTime::deltaTime * 5.f);
}
