/*
 * Turns weapon damage, damage multipliers and hero classes into the icons, colours and numbers
 * that panels show.
 */
#include "menu/unit_facts.hpp"

#include <algorithm>

#include "data/code_names.hpp"
#include "units/weapons/weapon.hpp"

DamageLook damageLookOf(const GE_BaseWeapon& weapon) {
    // Bound by position, so the names must follow the order of `damageLooks`.
    const auto& [impact, energy, fire] = damageLooks;
    if (weapon.damage(dmgType::fire) > 0.f) return fire;
    if (weapon.damage(dmgType::energy) > 0.f) return energy;
    return weapon.damage(dmgType::physical) > 0.f ? impact : DamageLook{};
}

// 0.75 gives 25 and 1.5 gives -50; 0 would give 100 and is capped at 99.
int shownResistance(float intakeMultiplier) {
    return std::min(engine::roundToInt((1.f - intakeMultiplier) * 100.f), highestShownResistance);
}

std::string_view cellPortraitOf(ENUM_HeroClass heroClass) {
    // Indexed by the enum value, so the entries must keep the order of `ENUM_HeroClass`.
    static constexpr std::array<std::string_view, allHeroClasses.size()> portraits{
        names::sprite("gHeroCellPortraitEngineer"), names::sprite("gHeroCellPortraitAssault"),
        names::sprite("gHeroCellPortraitRecon"),    names::sprite("gHeroCellPortraitRocketeer"),
        names::sprite("gHeroCellPortraitSaboteur"), names::sprite("gHeroCellPortraitBombardier"),
        names::sprite("gHeroCellPortraitScientist")};
    return isRealHeroClass(heroClass) ? portraits[static_cast<std::size_t>(heroClass)] : std::string_view();
}
