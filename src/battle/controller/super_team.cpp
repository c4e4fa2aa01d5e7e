/*
 * Writes a full team of veterans and its equipment as saved text, then has GE_GameData load that
 * text, so the usual loading code creates the heroes and items. The inventories come first: each
 * holds one modest item per class, followed by one of the best per class. Each hero is equipped by
 * ID from the second half, which works because items and heroes both follow the order of
 * allHeroClasses.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "battle/controller/console_commands.hpp"
#include "data/game_data.hpp"
#include "framework/local_storage.hpp"

namespace {

// Listed in the order of allHeroClasses, since veteranRecord uses one index for both.
constexpr std::array<int, allHeroClasses.size()> xpByClass{50000, 50000, 50000, 53000, 53000, 54000, 56100};
constexpr int teamSize = static_cast<int>(allHeroClasses.size());
constexpr int trainedRank = 3;
constexpr std::size_t equippedAbilities = 2;

/// A modest item for each class, then the best for each. Classes that share a shop list take neighbouring tiers,
/// because an inventory holds each template once.
template <class Item>
std::string inventoryText(const GE_GameData::Names& (*shopList)(ENUM_HeroClass),
                          void (*setClass)(Item&, ENUM_HeroClass)) {
    std::vector<std::string> owned;
    std::vector<std::string> records;
    const auto add = [&](ENUM_HeroClass heroClass, const auto& candidates) {
        Item item;
        // IDs are positions in the list, counted from 0. veteranRecord computes its item IDs from
        // this rule.
        item.uniqueID = static_cast<int>(owned.size());
        // Takes the first name not yet owned. Two classes sharing the list a, b, c, d get a and b
        // in the first pass, then d and c in the reversed one. The result is dereferenced
        // unchecked, so a list needs two names for each class that uses it.
        item.prefabName =
            *std::ranges::find_if(candidates, [&](const auto& name) { return std::ranges::count(owned, name) == 0; });
        setClass(item, heroClass);
        owned.push_back(item.prefabName);
        records.push_back(item.serialize());
    };
    for (const auto heroClass : allHeroClasses) add(heroClass, shopList(heroClass));
    for (const auto heroClass : allHeroClasses) add(heroClass, shopList(heroClass) | std::views::reverse);
    return fmt::to_string(fmt::join(records, "^"));
}

std::string veteranRecord(int index) {
    const auto slot = static_cast<std::size_t>(index);
    GE_HeroDataFile hero;
    hero.teamIndex = index;
    hero.heroClass = allHeroClasses[slot];
    hero.heroName = GE_GameData::generateHeroName(hero.heroClass, true);
    hero.xp = xpByClass[slot];
    // Skips the modest items of the first pass. With seven classes, the hero at index 2 gets item
    // 9 from both inventories.
    hero.equippedWpnID = hero.equippedArmourID = teamSize + index;

    // Needs at least two abilities in each class. Only these two are trained, whereas the passives
    // are trained in full.
    const auto abilities = abilitiesOf(hero.heroClass).first(equippedAbilities);
    hero.equippedAbilityID_A = abilities[0].key;
    hero.equippedAbilityID_B = abilities[1].key;
    for (const auto& ability : abilities) hero.addSkillBySkillName(ability.key, trainedRank);
    for (const auto& passive : passivesOf(hero.heroClass)) hero.addSkillBySkillName(passive.key, trainedRank);
    return hero.serialize();
}

}  // namespace

std::string handConsoleCommand_superteam(const ConsoleArguments&) {
    QVLocalStorage::setString(
        "wpnInventory",
        inventoryText<GE_HeroWeapon>(GE_GameData::GetWeaponList, [](GE_HeroWeapon& weapon, ENUM_HeroClass owner) {
            // The result is dereferenced, so each hero class must have a weapon class.
            weapon.weaponClass = *weaponClassOf(owner);
        }));
    QVLocalStorage::setString(
        "armourInventory",
        inventoryText<GE_HeroArmour>(GE_GameData::GetArmourList, [](GE_HeroArmour& armour, ENUM_HeroClass owner) {
            armour.armourClass = *armourClassOf(owner);
        }));
    // Loading must come before saving: a save made first would replace the text just written with
    // the old inventories still in memory.
    GE_GameData::dataLoad_wpnInventory();
    GE_GameData::dataLoad_armourInventory();
    GE_GameData::dataSave_wpnInventory();
    GE_GameData::dataSave_armourInventory();

    // The old team goes before the slots are written, since a later wipe could take the new
    // records with it.
    GE_GameData::wipeHeroTeam();
    for (int index = 0; index < teamSize; ++index)
        QVLocalStorage::setString(fmt::format("heroTeam_slot{}", index), veteranRecord(index));
    GE_GameData::dataLoad_heroTeam();
    GE_GameData::dataSave_heroTeam();
    return "";
}
