/*
 * Decides whom a tower may aim at. targetType picks the full list, the near list is drawn from it,
 * and findAggressionTarget takes one unit from that; support turrets set targetType and
 * selfTargetCheck to steer this towards friends. A tower that is broken, previewed or empty is not
 * working: its near list is emptied and it does not attack.
 */
#include "units/battle_access.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

bool GE_BaseTower::isWorking() const {
    return !_towerDisabled && !previewMode && hasInstallation();
}

void GE_BaseTower::forgetTargets() {
    _aggressionTarget = nullptr;
    _nearbyTargetUnitsArray.clear();
}

bool GE_BaseTower::isValidAggressionTarget() const {
    // Other units cannot pick an HQ tower or a velocadrone pad as their target, even while it
    // works.
    const bool isExposed = !isHQTower && !_isInvisible && towerType != towerArchType::velocadrone;
    return isExposed && _wpn && object().activeSelf() && isWorking();
}

void GE_BaseTower::updateTotalTargets() {
    const GE_SubSys_UnitManager& units = unitManager();
    if (targetType == towerTargettingType::enemies) {
        _totalTargetUnitsArray = units.getEnemies();
        append(_totalTargetUnitsArray, units.getVillains());
        return;
    }
    _totalTargetUnitsArray = units.getHeroes();
    if (targetType == towerTargettingType::heroes) return;
    append(_totalTargetUnitsArray, units.getTowers());
    append(_totalTargetUnitsArray, units.getHCIVehicles());
}

void GE_BaseTower::updateNearTargets() {
    if (!isWorking()) return _nearbyTargetUnitsArray.clear();
    GE_BaseUnit::updateNearTargets();
    if (!selfTargetCheck) return;
    // The friends' list can include this tower, so the tower may already have itself as its
    // target.
    if (isTargeting(this)) _aggressionTarget = nullptr;
    const bool heals = towerType == towerArchType::healthGun;
    std::erase_if(_nearbyTargetUnitsArray,
                  [&](const GE_BaseUnit* unit) { return unit == this || (heals && unit->getHealthP() >= 1.f); });
}

void GE_BaseTower::findAggressionTarget() {
    const bool heals = towerType == towerArchType::healthGun;
    if (!_wpn || (!heals && towerType != towerArchType::shieldEmitter)) return GE_BaseUnit::findAggressionTarget();
    // The loop runs to the end, so the last unit that passes is taken, and with none the target
    // stays as it was. GE_TurretHealthGun::update later turns to patients in greater need.
    for (GE_BaseUnit* unit : _nearbyTargetUnitsArray) {
        if (!unit || (heals && unit->getHealthP() >= 1.f)) continue;
        const bool inRange = engine::sqrDistance(unit->groundPosition, groundPosition) < _wpn->sqrRange;
        if (inRange && validateAggressionTarget(unit)) _aggressionTarget = unit;
    }
}

bool GE_BaseTower::canAttack() {
    return !_towerDisabled && !previewMode && GE_BaseUnit::canAttack();
}

void GE_BaseTower::attackTarget(GE_BaseUnit* target) {
    if (!isWorking()) return;
    GE_BaseUnit::attackTarget(target);
    // Moving on after each attack spreads the rounds over the near targets.
    if (_distributeRoundsThoughMultipleTargets) passTurnToNextTarget();
}

// With the turn that follows every attack, a shot moves the list on by two.
void GE_BaseTower::setAttackDisplay(bool rewind) {
    if (rewind && _distributeRoundsThoughMultipleTargets) shiftFirstUnitNearByTargetsToLast();
}
