#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "data/calendar.hpp"
#include "data/game_const.hpp"
#include "engine/core/ordered_map.hpp"

class GE_BaseActiveAbility;
class GE_HeroSkill;

/// The lasting record of one hero of the team. The hero on the battlefield uses its very skill objects.
class GE_HeroDataFile {
public:
    using ENUM_HeroClass = ::ENUM_HeroClass;

    static constexpr int maxLevel = 99;

    /// Death runs on the wall clock, so it passes while the game is closed.
    bool IsDead() const { return TimeTillRevived().count() > 0; }
    /// Negative once the hero is alive, and never longer than the revive delay, even after the calendar is moved back.
    std::chrono::milliseconds TimeTillRevived() const;
    void KillHero(bool diedDuringMisison);
    void ReviveHero();
    /// In hours.
    static float GetReviveDelay();
    /// In gems.
    int GetReviveCost() const { return IsDead() ? 1 : 0; }
    /// Back to a raw recruit of the same name, class and place in the team.
    void resetHero();

    static int getLevelFromXp(int inXP);
    /// The XP at which `inLevel` ends; -1 for the last level and for what is no level.
    static int getXpFromLevel(int inLevel);
    /// Fills the cache that `getNumUnspentSkillPoints` reads.
    int HeroLevel() const;
    int getHeroLevel() const { return getLevelFromXp(xp); }
    void giveXP(int inXP);
    float calculateProgressToNextLevel() const;
    static int getTotalSkillPointsByLevel(int level) { return 3 * level - 2; }
    int getNumUnspentSkillPointsByLevel(int level) const;
    /// 0 until `HeroLevel` or `giveXP` has been called.
    int getNumUnspentSkillPoints() const { return getNumUnspentSkillPointsByLevel(heroLevel); }

    int getHeroHealth() const;
    std::string getPortraitSprite() const;
    /// The portrait of a real class.
    static std::string portraitSpriteOf(ENUM_HeroClass heroClass);
    std::string getDefaultArmourPrefabName() const;
    bool checkWeaponClassCompatible(ENUM_weaponClass inClass) const;
    /// "not found" when the inventory lacks the item.
    std::string getWeaponPrefabName() const;
    std::string getArmourPrefabName() const;

    std::shared_ptr<GE_BaseActiveAbility> getEquippedAbilityA() const { return equippedAbility(equippedAbilityID_A); }
    std::shared_ptr<GE_BaseActiveAbility> getEquippedAbilityB() const { return equippedAbility(equippedAbilityID_B); }
    /// Learns a skill at `inRank`, or raises a known one by one rank. Returns the rank reached.
    int addSkillBySkillName(std::string_view inName, int inRank);

    std::string serialize() const;
    /// A text that is cut short leaves a hero who is dead for good, so that his place is not reused.
    void deserializeData(std::string_view inData);

    /// Mutable, since a calendar moved back brings it nearer whenever it is read.
    mutable engine::DateTime timeOfRevive = calendar::earliest;
    int TimesDied = 0;
    bool diedDuringMission = false;
    int teamIndex = -1;
    std::string heroName;
    ENUM_HeroClass heroClass = ENUM_HeroClass::engineer;
    mutable int heroLevel = -1;
    int equippedWpnID = -1;
    int equippedArmourID = -1;
    std::string equippedAbilityID_A;
    std::string equippedAbilityID_B;
    int xp = 0;
    int xpAtStartOfMission = 0;
    engine::OrderedMap<std::string, std::shared_ptr<GE_HeroSkill>> skillRanks;

private:
    std::shared_ptr<GE_BaseActiveAbility> equippedAbility(const std::string& key) const;
    void equipInFreeSlot(std::string_view key);
    void readSkills(std::string_view list);
    void markCorrupt(std::string_view text);
    static bool isRegistered(const GE_HeroSkill& skill);
};
