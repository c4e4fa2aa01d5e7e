/*
 * Applies the effects shared by the passive families and keeps the scaled weapon figures within
 * limits.
 */
#include "heroes/passives/families.hpp"

#include <algorithm>

void ResistancePassive::applyInitialEffect(GE_BaseHero& hero) {
    // Subtracts from the present value, so passives add up: 1 less 0.3 less 0.2 leaves 0.5.
    hero.setDamageTaken(_type, std::max(hero.damageTaken(_type) - share(), leastDamageTaken));
}

void SituationalBonus::applyOngoingEffect(GE_BaseHero& hero) {
    // Adds instead of assigning, so several situational bonuses can count in the same frame.
    hero.arbitraryDynamicDMGBonusMultipier += share() * earned(hero);
}

GE_BaseWeapon* weaponOfClass(GE_BaseHero& hero, ENUM_weaponClass weaponClass) {
    return hero.hasWeapon() && hero.weapon()->weaponClass == weaponClass ? hero.weapon() : nullptr;
}

void scaleCriticalChance(GE_BaseWeapon& weapon, float factor) {
    weapon.setCriticalChance(std::min(weapon.criticalChance() * factor, 1.f));
}

void scaleReloadTime(GE_BaseWeapon& weapon, float factor) {
    constexpr float shortestReload = 0.1f;
    // A 0.12 second reload at factor 0.5 stops at 0.1.
    weapon.setReloadSeconds(std::max(weapon.reloadSeconds() * factor, shortestReload));
}
