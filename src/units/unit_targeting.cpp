/*
 * Finds a target for the unit's weapon and decides whether to shoot at it. updateNearTargets
 * filters _totalTargetUnitsArray down to units in or near weapon range, and findAggressionTarget
 * picks _aggressionTarget, mainly from that shorter list. attackOrIdle leads through attackTarget
 * to canAttack, which may drop the target again, and then to the bonuses and the shot. Distances
 * are compared squared, and listed units may have been removed meanwhile, hence the null checks.
 */
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"
#include "units/weapons/weapon.hpp"

namespace {

/// Added to the squared range, so the longer the range, the thinner the margin.
constexpr float nearListSqrMargin = 40000.f;
constexpr float recheckInterval = 2.f;
constexpr float secondsBetweenSightRays = 1.f;
constexpr float secondsBetweenSightLengths = 2.f;

}  // namespace

void GE_BaseUnit::updateTargetTimers() {
    _lastEnemyMagCheckTimer += QVTime::deltaTime;
    _lastEnemyLOSRaycastTimer += QVTime::deltaTime;

    _nearTargetsUpdateTimer += QVTime::deltaTime;
    if (_nearTargetsUpdateTimer > _nearTargetsUpdateInterval) {
        _nearTargetsUpdateTimer = 0.f;
        updateNearTargets();
    }
    // The timer runs on while a target is held, so a lost one is replaced at once.
    _seekTargetTimer += QVTime::deltaTime;
    if (_seekTargetTimer > _seekTargetInterval && !_aggressionTarget) {
        _seekTargetTimer = 0.f;
        findAggressionTarget();
    }
}

void GE_BaseUnit::updateNearTargets() {
    updateTotalTargets();
    _nearbyTargetUnitsArray.clear();
    if (!_wpn) return;
    // A range of 100 reaches out to about 224 here, and a range of 500 to about 539, so units are
    // listed shortly before they can be hit.
    const float sqrReach = _wpn->sqrRange + nearListSqrMargin;
    for (GE_BaseUnit* unit : _totalTargetUnitsArray) {
        if (!unit || !(unit->airBourne ? _hitsAir : _hitsGround)) continue;
        const float sqrDistance = engine::sqrDistance(groundPosition, unit->groundPosition);
        if (sqrDistance < sqrReach + unit->sqrRangeExtension()) _nearbyTargetUnitsArray.push_back(unit);
    }
}

void GE_BaseUnit::sortNearbyTargetsList() {
    sortHighestMetricFirst(_nearbyTargetUnitsArray);
}

void GE_BaseUnit::sortHighestMetricFirst(UnitList& units) {
    // Removed units have to go first, because the sort reads the metric through each pointer.
    std::erase_if(units, [](const GE_BaseUnit* unit) { return !unit; });
    std::ranges::sort(units, std::greater{}, [](const GE_BaseUnit* unit) { return unit->genericSortingMetric; });
}

// A negative extension shortens the reach against a target, except for a unit which that target is
// itself targeting. With a squared range of 90000 and an extension of -50000 the reach is 200, and
// it is back at 300 once the target turns on this unit.
float GE_BaseUnit::sqrRangeModifierOf(const GE_BaseUnit& target) const {
    const float modifier = target.sqrRangeExtension();
    return modifier < 0.f && target.isTargeting(this) ? 0.f : modifier;
}

// A target already held isn't cleared, so a search that finds nothing leaves it in place. With
// _pickFirstAggressionTargetInSortedList the valid unit with the highest metric wins; without it
// the loop runs on, and the last valid unit in list order wins.
void GE_BaseUnit::findAggressionTarget() {
    if (_pickFirstAggressionTargetInSortedList && !_nearbyTargetUnitsArray.empty()) sortNearbyTargetsList();
    const float sqrRadius = square(attackRadius());
    for (GE_BaseUnit* unit : _nearbyTargetUnitsArray) {
        if (!unit) continue;
        if (engine::sqrDistance(groundPosition, unit->groundPosition) >= sqrRangeModifierOf(*unit) + sqrRadius)
            continue;
        if (doLog) engine::log::info("target is within attack radius");
        if (!validateAggressionTarget(unit)) continue;
        if (doLog) engine::log::info("target is valid");
        _aggressionTarget = unit;
        if (_pickFirstAggressionTargetInSortedList) break;
    }

    if (_aggressionTarget || !_hasHomingWeapon) return;
    const auto isMarked = [](const GE_BaseUnit* unit) { return unit && unit->isMarked(); };
    // A homing weapon may take a marked unit from the full list, with no test of range or sight.
    const auto marked = std::ranges::find_if(_totalTargetUnitsArray, isMarked);
    if (marked != _totalTargetUnitsArray.end()) _aggressionTarget = *marked;
}

void GE_BaseUnit::recheckTarget() {
    if (!_aggressionTarget || !_wpn) return;
    // The count stands still during a firing sequence, so the target isn't exchanged in the middle
    // of one.
    if (!_wpn->isInFiringSequence) _recheckTimer += QVTime::deltaTime;
    if (_recheckTimer <= recheckInterval) return;
    findAggressionTarget();
    _recheckTimer = 0.f;
}

void GE_BaseUnit::shiftFirstUnitNearByTargetsToLast() {
    UnitList& queue = _nearbyTargetUnitsArray;
    if (queue.empty()) return;
    // The list A, B, C becomes B, C, A. If B isn't valid, _aggressionTarget stays as it was.
    std::ranges::rotate(queue, queue.begin() + 1);
    if (validateAggressionTarget(queue.front())) _aggressionTarget = queue.front();
}

void GE_BaseUnit::passTurnToNextTarget() {
    // Cleared first, so that an invalid successor leaves no target and updateTargetTimers searches
    // for one.
    _aggressionTarget = nullptr;
    shiftFirstUnitNearByTargetsToLast();
}

bool GE_BaseUnit::isValidAggressionTarget() const {
    return !_isInvisible || isMarked();
}

bool GE_BaseUnit::validateAggressionTarget(GE_BaseUnit* target) {
    if (!target || !target->isValidAggressionTarget()) return false;
    return !lineOfSightRestricted || doLOSRayCastOnTarget(target, true, nullptr);
}

// Tells whether the target can be seen from the weapon, which is taken as given for airborne
// targets. Without forceTimer, calls within a second of the last ray answer true unseen, so a
// target that slips behind cover can pass for visible that long. Each ray restarts the wait,
// whichever target it was for.
bool GE_BaseUnit::doLOSRayCastOnTarget(GE_BaseUnit* target, bool forceTimer, SceneObject* customSource) {
    if (!target) return false;
    if (!_wpn) {
        engine::log::error("doLOSRayCastOnTarget() > no weapon! this: {} health: {} isDead: {}", unitName,
                           engine::toText(getHealthP()), _isDead ? "True" : "False");
        return false;
    }
    if (target->airBourne) return true;
    if (!forceTimer && _lastEnemyLOSRaycastTimer < secondsBetweenSightRays) return true;
    _lastEnemyLOSRaycastTimer = 0.f;

    const Vec3 muzzle = _wpn->barrelExitPosition();
    const Vec3 toTarget = target->hitPoint() - muzzle;
    // For the same target an unforced ray may reuse a length up to two seconds old, while its
    // direction is always fresh.
    if (forceTimer || _lastEnemyMagCheckTimer >= secondsBetweenSightLengths || target != _LOSCheckLastTarget) {
        _LOSCheckLastTarget = target;
        _lastEnemyMagCheckTimer = 0.f;
        _LOSCheckTargetMag = length(toTarget);
    }
    if (_LOSCheckTargetMag <= 0.f) return false;
    const Vec3 start = customSource ? customSource->position() : muzzle + LOSRaySourceOffset;
    return !engine::raycast({start, toTarget}, _LOSCheckTargetMag, engine::Layer::solidColliders);
}

bool GE_BaseUnit::doHomingWeaponSubCheck() {
    return _aggressionTarget && _aggressionTarget->isMarked();
}

bool GE_BaseUnit::canAttack() {
    GE_BaseUnit* target = _aggressionTarget;
    if (!target || !_wpn || !_wpn->canFire(target)) return false;
    const auto dropTarget = [this] {
        _aggressionTarget = nullptr;
        return false;
    };
    if (!target->isValidAggressionTarget() || target->_health <= 0.f) return dropTarget();

    const float angleOff = hasIndependantlyRotatingWeapon ? _aimDiffAngle : _turnDiffAngle;
    // A wrong angle keeps the target, since the unit can still turn towards it; lost range or
    // sight drops it.
    if (!_firesAtAnyAngle && angleOff > _angleTolerance) return false;

    _aggressionTargetProximity = engine::sqrDistance(groundPosition, target->groundPosition);
    const bool inRange = _aggressionTargetProximity <= sqrRangeModifierOf(*target) + _wpn->sqrRange;
    if (!inRange && !(_hasHomingWeapon && doHomingWeaponSubCheck())) return dropTarget();
    if (lineOfSightRestricted && !doLOSRayCastOnTarget(target, false, nullptr)) return dropTarget();
    return true;
}

void GE_BaseUnit::attackOrIdle() {
    _attackingTarget = _aggressionTarget && (_isAtTargetPosition || canMoveAndShoot);
    if (_attackingTarget)
        attackTarget(_aggressionTarget);
    else if (_wpn)
        _wpn->idle();
}

void GE_BaseUnit::attackTarget(GE_BaseUnit*) {
    GE_BaseWeapon* weapon = _wpn;
    if (!weapon || !_aggressionTarget) return;
    if (canAttack()) {
        // The order matters: canAttack has just measured the proximity, and the backstab bonus
        // must be current before handBonusesTo reads them both.
        updateBackstabBonus();
        handBonusesTo(*weapon);
        weapon->criticlChanceBonus = criticalChanceBonus;
        weapon->fire(_aggressionTarget);
    } else {
        weapon->idle();
    }
    setAttackDisplay(weapon->discharging);
}

void GE_BaseUnit::updateBackstabBonus() {
    _backstabBonusCurrent = 0.f;
    if (backstabDMGBonusMultipier <= 0.f) return;
    const Vec3 toTarget = engine::normalized(_aggressionTarget->position() - position());
    const Vec3 targetFacing = _aggressionTarget->_currentTurnRotation * engine::axis::forward;
    // The vectors agree when the unit is behind its target: directly behind earns the full bonus,
    // 60 degrees off earns half, and the side or front earns none.
    _backstabBonusCurrent = engine::clamp01(dot(toTarget, targetFacing)) * backstabDMGBonusMultipier;
}

void GE_BaseUnit::handBonusesTo(GE_BaseWeapon& weapon) const {
    weapon.setDMGBonusMultiplierBase(arbitraryDynamicDMGBonusMultipier + _backstabBonusCurrent);
    weapon.addDMGBonusMultiplierByAggressionTarget(_aggressionTarget, _aggressionTargetProximity);
    weapon.addBonusDMG(additionalDamage);
}

float GE_BaseUnit::unitDPS() const {
    if (!_wpn) return 0.f;
    handBonusesTo(*_wpn);
    const float dps = _wpn->dps();
    // The bonuses were lent to the weapon only for this figure, so they are taken off again.
    _wpn->resetDMGAugments();
    return dps;
}
