/*
 * Holds the ordered shop sequences of weapon and armour prefab names, keyed by item class.
 * loadShopTables() fills both maps, and the lookups return references into them, translating a
 * hero class into its weapon or armour class first where needed. A class without a sequence gets a
 * shared empty list, so callers can loop over a result without a check.
 */
#include <fmt/core.h>

#include <limits>
#include <map>

#include "data/game_data.hpp"

namespace {

using Names = GE_GameData::Names;

// The order here is the order of every armour sequence. "default" must stay first, because
// resetArmoursNotified() skips the first entry.
constexpr std::array armourTiers{"default", "impact", "energy", "fire", "battlefront", "specOps", "tactical", "cheese"};

std::map<ENUM_weaponClass, Names> weaponSequences;
std::map<ENUM_armourClass, Names> armourSequences;
// Lookups return this by reference when they find nothing, so it has to live as long as the
// program's callers do.
const Names nothing;

template <class Class>
const Names& sequenceOf(const std::map<Class, Names>& sequences, std::optional<Class> itemClass) {
    const auto found = itemClass ? sequences.find(*itemClass) : sequences.end();
    return found == sequences.end() ? nothing : found->second;
}

}  // namespace

bool GE_GameData::loadShopTables() {
    using enum ENUM_weaponClass;
    // Replaces the whole map, so loading again does not add duplicates.
    weaponSequences = {
        {machineGun,
         {"wpn_mgun_HCI_MG_MK1", "wpn_mgun_HCI_MG_MK2", "wpn_mgun_HCI_MG_MK3", "wpn_mgun_gat9Semi", "wpn_mgun_ak5000",
          "wpn_mgun_m6000LMG", "wpn_mgun_tommy2000", "wpn_mgun_crucifixer", "wpn_mgun_16TC"}},
        {pistol,
         {"wpn_pistol_HCIMagnum", "wpn_pistol_raijin88ex", "wpn_pistol_MP5_Covert", "wpn_pistol_st1phaser",
          "wpn_pistol_longJohn", "wpn_pistol_schrimp7", "wpn_pistol_spaceGun", "wpn_pistol_flux"}},
        {rocketLauncher,
         {"wpn_tube_HCIRPGMK1", "wpn_tube_WASP4R", "wpn_tube_acupuncher", "wpn_tube_tankbuster", "wpn_tube_lavabird",
          "wpn_tube_styx"}},
        {mortar,
         {"wpn_mortar_HCI_mortar_Mk1", "wpn_mortar_scallywag", "wpn_mortar_fatcat", "wpn_mortar_amplifirer",
          "wpn_mortar_englishBreakfast", "wpn_mortar_spamhammer"}},
        {heavy,
         {"wpn_heavy_HCI_zappa", "wpn_heavy_teslafelon", "wpn_heavy_tachyonHyperblaster", "wpn_heavy_blamhammer",
          "wpn_heavy_hottenschitzer"}},
        {sniper,
         {"wpn_sniper_HCIBoltActionMk1", "wpn_sniper_oldFaithful", "wpn_sniper_railGun", "wpn_sniper_rs44SemiAuto",
          "wpn_sniper_woodpecker", "wpn_sniper_eraser"}},
    };
    // The loop below appends, so without this a second load would list each armour twice.
    armourSequences.clear();
    // Each hero class's name has to parse as an ENUM_armourClass, because the result is
    // dereferenced as it is.
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        for (const char* tier : armourTiers)
            armourSequences[*armourClassOf(heroClass)].push_back(
                fmt::format("{}Armour_{}", heroClassName(heroClass), tier));
    return true;
}

const Names& GE_GameData::weaponSequence(ENUM_weaponClass inClass) {
    // The braces let the template take its type from the map alone; a bare inClass would fail to
    // deduce against std::optional.
    return sequenceOf(weaponSequences, {inClass});
}

const Names& GE_GameData::armourSequence(ENUM_armourClass inClass) {
    return sequenceOf(armourSequences, {inClass});
}

const Names& GE_GameData::GetWeaponList(ENUM_HeroClass inClass) {
    return sequenceOf(weaponSequences, weaponClassOf(inClass));
}

const Names& GE_GameData::GetArmourList(ENUM_HeroClass inClass) {
    return sequenceOf(armourSequences, armourClassOf(inClass));
}

int GE_GameData::GetBestWeaponTier(ENUM_weaponClass inClass) {
    const Names& sequence = weaponSequence(inClass);
    // Tiers count from 1 here: the nine machine guns give 9. A class without a sequence gives the
    // largest int, so no real tier reaches it.
    return sequence.empty() ? std::numeric_limits<int>::max() : static_cast<int>(sequence.size());
}
