#include <algorithm>
#include <limits>

#include "heroes/affectors/affector.hpp"
#include "units/unit.hpp"

void GE_BaseUnit::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    if (_isDead) return;
    _unitAffectors.forEach([&](GE_BaseUnitAffector& affector) { dmg = affector.interceptDMG(dmg, dType, source); });
    // A curse can raise a sure kill to infinity, which an immunity would turn into a health that is no number.
    dmg = std::min(dmg, std::numeric_limits<float>::max());
    switch (dType) {
    case dmgType::physical: dmg *= phys_dmg_multiplyer; break;
    case dmgType::energy: dmg *= energy_dmg_multiplyer; break;
    case dmgType::fire: dmg *= fire_dmg_multiplyer; break;
    case dmgType::special: break;
    }

    _hitFlash.trigger();
    _health -= dmg * global_dmg_multiplyer;
    if (_health > 0.f) return;
    _health = 0.f;
    killUnit(source);
}

void GE_BaseUnit::dealDamageByType(float physical, float energy, float fire, GE_BaseUnit* source) {
    if (physical > 0.f) dealDamage(physical, dmgType::physical, source);
    if (energy > 0.f) dealDamage(energy, dmgType::energy, source);
    if (fire > 0.f) dealDamage(fire, dmgType::fire, source);
}

void GE_BaseUnit::heal(float fraction) {
    _health = std::min(healthBase, std::max(_health, 0.f) + healthBase * fraction);
}

void GE_BaseUnit::killUnit(GE_BaseUnit*) {
    if (_isDead) return;
    if (!canDie) return heal(healSpeed);
    announceDeath();
    _isDead = true;
}

void GE_BaseUnit::announceDeath() {
    if (std::exchange(_hasAnnouncedDeath, true)) return;
    _unitAffectors.forEach([](GE_BaseUnitAffector& affector) {
        affector.interceptEvent(GE_BaseUnitAffector::ENUM_AffectorEventType::death);
    });
}
