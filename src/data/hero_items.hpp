#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_const.hpp"

/// What weapons and armour in an inventory have in common.
class GE_HeroItem {
public:
    void addBonusEffect(int effectID, int effectStrength);

    /// -1 until it joins an inventory.
    int uniqueID = -1;
    std::string prefabName;
    /// Bonuses are never stored.
    std::vector<int> bonusEffects;
    std::vector<int> bonusEffectStrengths;
    /// The first name of the hero for whom it was made.
    std::string owner;
};

class GE_HeroWeapon : public GE_HeroItem {
public:
    std::string serialize() const;
    /// Fields missing from the end keep their values. False, with an error, when the text is junk.
    bool deserializeData(std::string_view inData);

    ENUM_weaponClass weaponClass = ENUM_weaponClass::pistol;
    /// Only a loaded item has one: its template's name.
    std::string weaponName;
};

class GE_HeroArmour : public GE_HeroItem {
public:
    std::string serialize() const;
    bool deserializeData(std::string_view inData);

    ENUM_armourClass armourClass = ENUM_armourClass::assault;
    std::string armourName;
};

/// What a hero class carries and wears; none for a value that is no real class.
std::optional<ENUM_weaponClass> weaponClassOf(ENUM_HeroClass heroClass);
std::optional<ENUM_armourClass> armourClassOf(ENUM_HeroClass heroClass);
