#pragma once
#include <array>
#include <string_view>

#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "data/game_const.hpp"

class GE_BaseWeapon;

/// How a kind of damage looks wherever a panel shows it.
struct DamageLook {
    std::string_view icon{};
    std::string_view resistIcon{};
    Color color = engine::colors::white;
};

/// Impact, energy and fire.
inline constexpr std::array<DamageLook, 3> damageLooks{{
    {names::sprite("gIconImpact"), names::sprite("gIconImpactResist"), BRAXOAssets::gcol_dmgImpact},
    {names::sprite("gIconEnergy"), names::sprite("gIconEnergyResist"), BRAXOAssets::gcol_dmgEnergy},
    {names::sprite("gIconFire"), names::sprite("gIconFireResist"), BRAXOAssets::gcol_dmgFire},
}};
inline constexpr int highestShownResistance = 99;

/// Fire outranks energy, and energy impact. A harmless weapon is white and has no icon.
DamageLook damageLookOf(const GE_BaseWeapon& weapon);
/// The rounded percentage for a multiplier of damage taken; negative for a weakness.
int shownResistance(float intakeMultiplier);
/// The square portrait of a class; empty for what is no class.
std::string_view cellPortraitOf(ENUM_HeroClass heroClass);
