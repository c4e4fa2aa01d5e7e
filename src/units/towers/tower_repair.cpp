/*
 * Handles damage, breakdown and repair of towers, and how each of these looks. killUnit sets
 * _towerDisabled instead of removing the tower, and from then on its updates smoke, spark, deal
 * small hits and let the turret droop. repair brings back health once its delay has run down, and
 * heal clears the flag, after which droop swings the turret up again.
 */
#include "data/code_names.hpp"
#include "framework/math_lib.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "menu/widgets/filled_sprite.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/towers/tower.hpp"
#include "units/vehicles/defender_mine.hpp"
#include "units/weapons/weapon.hpp"

namespace {

constexpr float secondsBeforeRepairTakes = 2.f;
constexpr float repairChainReach = 650.f;
constexpr float smokeSpread = 75.f;
constexpr float droopAngle = -35.f;
constexpr float droopAcceleration = 0.025f;

}  // namespace

void GE_BaseTower::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    if (isHQTower || !hasInstallation()) return;
    // The hits from updateBreakdown have no source and so do not set off the mine.
    if (_defenderMine && source) _defenderMine->activateDefense(source);
    GE_BaseUnit::dealDamage(dmg, dType, source);
    if (_wpn) _wpn->showDamage();
}

void GE_BaseTower::killUnit(GE_BaseUnit*) {
    // updateBreakdown keeps hitting a broken tower, so later calls must stop here, or they could
    // replay the sound and refill the repair delay.
    if (std::exchange(_towerDisabled, true)) return;
    QVSoundManager::instance->playSoundByName(names::clip("tower_broken"), true, 0.5f, false);
    forgetTargets();
    if (_wpn) _wpn->hideFlash();
    _disableRepairBuffer = secondsBeforeRepairTakes;
    if (_healthBar) fillHealthBar(0.f, true);
}

void GE_BaseTower::heal(float fraction) {
    GE_BaseUnit::heal(fraction);
    _healthBarUpdateOverride = true;
    if (std::exchange(_towerDisabled, false)) forgetTargets();
}

void GE_BaseTower::repair(float fraction, bool instant) {
    // The delay runs down only while someone repairs. With frames of 0.5 seconds the buffer of 2
    // goes 1.5, 1, 0.5, 0, -0.5, so the fifth call is the first to heal. The -1 then lets calls
    // through until the next breakdown.
    _disableRepairBuffer -= QVTime::deltaTime;
    if (instant || _disableRepairBuffer < 0.f) {
        _disableRepairBuffer = -1.f;
        heal(fraction);
    }
    // A blink of full health; the next update shows the truth again.
    if (_healthBar) fillHealthBar(1.f, true);
}

// The last line of a chain reaches a tower that is not repaired.
void GE_BaseTower::chainRepair(int chainLevel, float repairSpeed) {
    // Marked before the search, or a damaged tower could find itself. With enough damaged towers
    // in reach, a chainLevel of 2 repairs two and draws a third beam.
    isInRepairChain = true;
    GE_BaseTower* next = nextInRepairChain();
    if (!next) return;
    drawRepairBeam(hitPoint(), next->hitPoint(), engine::colors::white);
    if (chainLevel < 1) return;
    next->repair(repairSpeed, false);
    next->chainRepair(chainLevel - 1, repairSpeed);
}

GE_BaseTower* GE_BaseTower::nextInRepairChain() const {
    const auto needsRepair = [](const GE_BaseUnit& tower) {
        return tower.getHealthP() < 1.f && !static_cast<const GE_BaseTower&>(tower).isInRepairChain;
    };
    // The casts are unchecked, so getTowers must hold GE_BaseTower objects only. The result is
    // null when no tower in reach needs repair.
    return static_cast<GE_BaseTower*>(nearestOf(unitManager().getTowers(), position(), repairChainReach, needsRepair));
}

void GE_BaseTower::updateBreakdown() {
    if (_health > 0.f) _towerDisabled = false;
    if (!_towerDisabled || QVTime::deltaTime <= 0.01f) return;
    smokeAndSpark();
    // The harmless hits keep the turret flashing. The timer is never reset, so a later breakdown flashes at once.
    _disabledTimer += QVTime::deltaTime;
    if (_disabledTimer > 0.25f) dealDamage(1.f, dmgType::physical, nullptr);
}

void GE_BaseTower::smokeAndSpark() {
    if (roll() > 0.95f)
        fxManager().createToonPuffAtLocation(hitPoint() + scatter(smokeSpread, smokeSpread, smokeSpread));
    if (roll() > 0.95f) {
        _disabledBolts = 10.f;
        _dbpA = hitPoint() + scatter(smokeSpread, 0.f, smokeSpread);
        _dbpB = onGround(hitPoint()) + scatter(smokeSpread, 0.f, smokeSpread);
    }
    // Counting down before the check shows a spark set to 10 for nine calls, at 9 down to 1.
    _disabledBolts -= 1.f;
    if (_disabledBolts <= 0.f) return;
    _dbpB += scatter(9.f, 0.f, 9.f);
    fxManager().createXZLightningRay(_dbpA, _dbpB, BRAXOAssets::instance->color_fx_shockBolts, 1, 6, 10.f, MathLib::R45,
                                     0.f, 0.f);
}

void GE_BaseTower::droop() {
    if (!_towerDisabled && _disableRXDrop == 0.f) return;
    // The fall gathers speed: with deltaP at 1 the drop goes 0.025, 0.075, 0.15. After a repair
    // the same acceleration pulls the other way.
    if (_towerDisabled) _disableRXDropSpeed += droopAcceleration * QVTime::deltaP;
    _disableRXDrop += _disableRXDropSpeed * QVTime::deltaP;
    if (!_towerDisabled) _disableRXDropSpeed -= droopAcceleration * QVTime::deltaP;
    // Clamping makes a recovered turret land on exactly 0, the value that lets this method return
    // early from then on.
    if (_towerDisabled ? _disableRXDrop > 1.f : _disableRXDrop <= 0.f) {
        _disableRXDrop = engine::clamp01(_disableRXDrop);
        _disableRXDropSpeed = 0.f;
    }
    const Vec3 angles = _wpn->object().eulerAngles();
    _wpn->object().setEulerAngles({angles.x, angles.y, droopAngle * _disableRXDrop});
    // Aiming turns this part about the world's axis, which on a tilted turret would leave it crooked for good.
    if (SceneObject* swivel = _yawPart; swivel && swivel != &_wpn->object())
        swivel->setLocalRotation(yawOnly(swivel->localRotation()));
}

void GE_BaseTower::setDefenderMine(GE_DefenderMine* mine) {
    if (_defenderMine) {
        // The new mine takes the old one's place before that is destroyed, so it must be a
        // different mine; null only removes.
        if (mine) mine->object().setPosition(position());
        _defenderMine->destruct();
    }
    _defenderMine = mine;
}

void GE_BaseTower::createHealthBar() {
    if (_healthBar || isHQTower) return;
    createHealthBarFrom(names::sprite("gRadialProgressQuarter"), names::sprite("gRadialProgressQuarterEmpty"), true);
    _healthBar->object().setLocalScale(0.65f);
    showHealthBar(hasInstallation());
}

void GE_BaseTower::updateHealthBar() {
    fillHealthBar(getHealthP(), true);
    _healthBar->object().setPosition(position() + _healthBarOffset);
}
