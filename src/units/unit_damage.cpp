/*
 * Takes hits off a unit's health and settles whether it dies. A hit passes through the unit's
 * affectors, then the multiplier of its damage type, then _damageTakenOfAll. At zero health it
 * goes on to killUnit, which either heals a unit that may not die or announces the death and marks
 * the unit dead. Dead units ignore further hits.
 */
#include <algorithm>
#include <limits>

#include "heroes/affectors/affector.hpp"
#include "units/unit.hpp"

void GE_BaseUnit::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    if (_isDead) return;
    _unitAffectors.forEach([&](GE_BaseUnitAffector& affector) { dmg = affector.interceptDMG(dmg, dType, source); });
    // A curse can raise a sure kill to infinity, which an immunity would turn into a health that is no number.
    dmg = std::min(dmg, std::numeric_limits<float>::max());
    // Special damage skips the type multipliers but not _damageTakenOfAll: with 0.5 for fire and
    // 0.8 for all, 100 fire costs 40 health and 100 special costs 80.
    if (dType != dmgType::special) dmg *= damageTaken(dType);

    _hitFlash.trigger();
    _health -= dmg * _damageTakenOfAll;
    if (_health > 0.f) return;
    _health = 0.f;
    killUnit(source);
}

float GE_BaseUnit::damageTaken(dmgType type) const {
    switch (type) {
    case dmgType::physical: return _physicalTaken;
    case dmgType::energy: return _energyTaken;
    case dmgType::fire: return _fireTaken;
    case dmgType::special: break;
    }
    return 1.f;
}

void GE_BaseUnit::setDamageTaken(dmgType type, float multiplier) {
    switch (type) {
    case dmgType::physical: _physicalTaken = multiplier; break;
    case dmgType::energy: _energyTaken = multiplier; break;
    case dmgType::fire: _fireTaken = multiplier; break;
    case dmgType::special: break;
    }
}

void GE_BaseUnit::dealDamageByType(float physical, float energy, float fire, GE_BaseUnit* source) {
    if (physical > 0.f) dealDamage(physical, dmgType::physical, source);
    if (energy > 0.f) dealDamage(energy, dmgType::energy, source);
    if (fire > 0.f) dealDamage(fire, dmgType::fire, source);
}

void GE_BaseUnit::heal(float fraction) {
    _health = std::min(_maxHealth, std::max(_health, 0.f) + _maxHealth * fraction);
}

void GE_BaseUnit::killUnit(GE_BaseUnit*) {
    if (_isDead) return;
    if (!_mayDie) return heal(_sparingHeal);
    announceDeath();
    _isDead = true;
}

void GE_BaseUnit::announceDeath() {
    // The flag is set before the affectors hear of the death, while _isDead is still false. An
    // affector that dealt damage to this unit in response would otherwise come back here through
    // killUnit without end.
    if (std::exchange(_hasAnnouncedDeath, true)) return;
    _unitAffectors.forEach([](GE_BaseUnitAffector& affector) {
        affector.interceptEvent(GE_BaseUnitAffector::ENUM_AffectorEventType::death);
    });
}
