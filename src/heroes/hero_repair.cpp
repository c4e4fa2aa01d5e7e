/*
 * Lets a hero heal slowly when left alone and mend others with a repair gun. updateRepairGun picks
 * targets, holsters the gun when there are none and runs the beam while
 * _repairingTargetAndEmittingRepairJuice is set. setIdleDisplay sets that flag, and also aims and
 * draws the gun. Two targets can be held side by side: a patient, meaning a tower or hero, and a
 * land mine to charge.
 */
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "enemies/projectiles/land_mine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/core_system.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill_values.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/repair_gun.hpp"

namespace {

bool needsCharge(const GE_LandMine& mine) {
    return mine.superchargeLevel < mine.superchargeMax;
}

engine::MeshRenderer& rendererOf(const GE_RepairGun& gun) {
    return *Ref(gun.object().findInChildren<engine::MeshRenderer>());
}

}  // namespace

void GE_BaseHero::regenerate() {
    constexpr float delay = 15.f;
    constexpr float sharePerFrame = 0.0005f;
    // dealDamage() sets this to zero, so healing starts only after more than 15 seconds without a
    // hit.
    _healTimer += QVTime::deltaTime;
    // The share is per frame, so a pause would otherwise be a free cure.
    if (_healTimer > delay && QVTime::deltaTime > 0.f) heal(_healSpeed * sharePerFrame);
}

void GE_BaseHero::addLandMineToList(GE_LandMine* mine) {
    _deployedLandMines.emplace_back(mine);
}

void GE_BaseHero::removeLandMineFromList(GE_LandMine* mine) {
    std::erase_if(_deployedLandMines, [&](const GE_LandMine* deployed) { return deployed == mine; });
}

void GE_BaseHero::createRepairGun() {
    _repairSound = QVSoundManager::instance->getSoundObjByName(names::clip("repair_gun"));
    _repairGun = dynamic_cast<GE_RepairGun*>(
        parentSystem()->createObjectFromPrefab(BRAXOAssets::instance->offHandTool_repairGun));
    // The gun starts hidden and at scale zero, so that drawRepairGun() can let it grow out of the
    // hand.
    rendererOf(*_repairGun).setEnabled(false);
    SceneObject& prop = _repairGun->object();
    prop.setParentKeepingLocal(handL);
    prop.setLocalPosition(Vec3(0.f));
    prop.setLocalScale(0.f);
}

void GE_BaseHero::updateRepairGun() {
    // Fighting takes precedence over repairs.
    if (_aggressionTarget || isInUI) {
        _repairTarget = nullptr;
        _repairingTarget = false;
    } else {
        seekRepairTargets();
        _repairingTarget = _repairTarget || _repairTargetSpecial;
    }

    if (!_repairingTarget) {
        _repairingTargetAndEmittingRepairJuice = false;
        holsterRepairGun();
    }
    if (_repairingTargetAndEmittingRepairJuice) {
        emitRepairBeam();
    } else {
        stopRepairSound();
    }
}

void GE_BaseHero::seekRepairTargets() {
    constexpr float searchInterval = 1.f;

    // A tower that was sold under the beam.
    if (_repairTarget && !_repairTarget->hasWeapon()) _repairTarget = nullptr;
    if (!_repairTarget) {
        // The timer runs only while there is no patient, so towers are searched about once a
        // second. A patient already held is not exchanged for a nearer one.
        _repairTowerSeekTimer += QVTime::deltaTime;
        if (_repairTowerSeekTimer > searchInterval) {
            _repairTowerSeekTimer = 0.f;
            _repairTarget = nearestPatient();
        }
    }
    // Mines are looked for without a delay, but only while there is neither a patient nor a mine.
    if (!_repairTarget && !_repairTargetSpecial && repairGunBlackhatLevel > 0.f)
        _repairTargetSpecial = nearestUnchargedMine();
}

GE_BaseUnit* GE_BaseHero::nearestPatient() const {
    UnitList candidates = unitManager().getTowers();
    if (repairGunMedicLevel > 0.f) append(candidates, unitManager().getHeroes());
    return nearestOf(candidates, position(), _repairRadius, [this](const GE_BaseUnit& unit) {
        // The hero is in the list of heroes too and must not pick himself. Asking for a weapon
        // matches the check in seekRepairTargets(), which would drop an unarmed tower again.
        return &unit != this && unit.getHealthP() < 1.f && unit.hasWeapon();
    });
}

GE_LandMine* GE_BaseHero::nearestUnchargedMine() const {
    return nearestOf(_deployedLandMines, position(), _repairRadius, needsCharge);
}

/// With two targets the gun works on both, and points at the mine.
Vec3 GE_BaseHero::repairPoint() const {
    // Needs at least one target: without a mine, _repairTarget is dereferenced unchecked.
    return _repairTargetSpecial ? _repairTargetSpecial->position() : _repairTarget->hitPoint();
}

void GE_BaseHero::emitRepairBeam() {
    constexpr float volume = 0.2f;
    if (!isClone) {
        const bool healsHero = _repairTarget && _repairTarget->isHero();
        // Red comes first because the beam points at the mine whenever there is one, even with a
        // patient as well.
        const Color colour = _repairTargetSpecial ? engine::colors::red
                             : healsHero          ? BRAXOAssets::gcol_healthGreen
                                                  : engine::colors::white;
        drawRepairBeam(_repairGun->rayExit->position(), repairPoint(), colour);
    }
    if (_repairSound) QVSoundManager::instance->startAttachedLoop(this, _repairSound, volume);
    // Outside the clone check: a clone shows no beam but still repairs and charges.
    if (_repairTarget) mend(*_repairTarget);
    if (_repairTargetSpecial) chargeMine(*_repairTargetSpecial);
}

void GE_BaseHero::mend(GE_BaseUnit& patient) {
    if (auto* tower = dynamic_cast<GE_BaseTower*>(&patient)) {
        const float share = repairSpeed * QVTime::deltaP;
        // A tower is repaired by a share that can also pass along a chain, while a hero is healed
        // by an amount looked up by medic level.
        tower->repair(share, false);
        if (repairGunChainLevel > 0.f) tower->chainRepair(static_cast<int>(repairGunChainLevel), share);
    } else if (!patient.isDead()) {
        patient.heal(tuning::medicHealPerFrame.at(repairGunMedicLevel) * QVTime::deltaP);
    }
    // Letting go at full health frees seekRepairTargets() to look for the next patient.
    if (patient.getHealthP() >= 1.f) _repairTarget = nullptr;
}

void GE_BaseHero::chargeMine(GE_LandMine& mine) {
    // Tested before charging, so a mine that has just become full is let go on the following call.
    if (needsCharge(mine)) {
        mine.supercharge(repairGunBlackhatLevel * QVTime::deltaP);
    } else {
        _repairTargetSpecial = nullptr;
    }
}

void GE_BaseHero::stopRepairSound() {
    // Removes this hero alone from the sound's holders; other attachments keep their loop.
    if (_repairSound)
        std::erase_if(_repairSound->loopAttachments, [&](const QVBaseObject* holder) { return holder == this; });
}

void GE_BaseHero::aimRepairGun() {
    constexpr float tooCloseToAim = 25.f;
    if (!_repairTarget && !_repairTargetSpecial) return;

    const Vec3 point = repairPoint();
    Vec3 direction = point - _repairGun->position();
    // Within 25 of the gun the direction would swing wildly with small movements, so the hero's
    // own position and the target's point on the ground are used instead.
    if (engine::sqrLength(direction) <= square(tooCloseToAim)) direction = onGround(point) - position();
    const Quat wanted = engine::lookRotation(direction);
    _currentWeaponRotation = engine::slerpRotation(_currentWeaponRotation, wanted, aimingSpeed() * QVTime::deltaP);
    _aimDiffAngle = engine::angleBetween(_currentWeaponRotation, wanted);

    const auto isOutOfReach = [&](const QVBaseObject* target) {
        return target && engine::sqrDistance(target->position(), position()) > square(_repairRadius);
    };
    // Checked against the radius used in the search, and after aiming, since repairPoint() needs a
    // target. One that has moved away is dropped here.
    if (isOutOfReach(_repairTarget)) _repairTarget = nullptr;
    if (isOutOfReach(_repairTargetSpecial)) _repairTargetSpecial = nullptr;
}

void GE_BaseHero::drawRepairGun() {
    scaleRepairGunToward(1.f);
    rendererOf(*_repairGun).setEnabled(true);
}

void GE_BaseHero::holsterRepairGun() {
    constexpr float hiddenBelow = 0.1f;
    if (!_repairGun || !rendererOf(*_repairGun).enabled()) return;
    scaleRepairGunToward(0.f);
    // Shrinking by a twentieth per call never gets to zero, hence the threshold. From full size,
    // 0.95 to the power of 45 is the first value below 0.1, so the gun vanishes after 45 calls.
    if (_repairGun->object().localScale().x < hiddenBelow) rendererOf(*_repairGun).setEnabled(false);
}

void GE_BaseHero::scaleRepairGunToward(float scale) {
    constexpr float sharePerFrame = 0.05f;
    SceneObject& prop = _repairGun->object();
    prop.setLocalScale(engine::lerp(prop.localScale(), Vec3(scale), sharePerFrame));
}
