#pragma once
#include <span>

#include "data/hero_items.hpp"
#include "data/hero_record.hpp"
#include "data/level_info.hpp"
#include "engine/scene/routine.hpp"
#include "heroes/skill_catalogue.hpp"

class GE_BaseUnit;
struct TowerRow;

namespace engine {
class Template;
}

/// The game's tables, and the progress of the chosen save slot. Currencies and records are stored as they change;
/// the team and the inventories only by their `dataSave_` calls. Each topic has its file in game_data/.
class GE_GameData {
public:
    using Hero = std::shared_ptr<GE_HeroDataFile>;
    using Weapon = std::shared_ptr<GE_HeroWeapon>;
    using Armour = std::shared_ptr<GE_HeroArmour>;
    using HeroTeam = engine::OrderedMap<int, Hero>;
    using Names = std::vector<std::string>;

    static constexpr float game_version = 1.3f;
    static constexpr std::string_view game_version_string = "1.3.0";
    /// Saves from before this version are wiped.
    static constexpr float minumDataVersion = 0.67f;
    static constexpr int defaultGearIndex = 1;
    static constexpr int maxTeamSize = 9;
    /// The heroes who go on a mission.
    static constexpr int squadSize = 3;
    static constexpr int maxHeroCoins = 9'999'999;
    static constexpr int maxGems = 9'999;

    /// Follows the company's name in texts.
    static inline std::string TM = "™";
    static inline ENUM_INPUTMODE inputMode = ENUM_INPUTMODE::RTS;
    static inline bool lastLevelLost = false;
    static inline bool lastLevelEndless = false;
    /// The XP at which each level ends.
    static inline std::array<int, GE_HeroDataFile::maxLevel> xpLookupTable{};

    /// Loads the tables, yielding its percentage. Unsound data ends the game with a message.
    static engine::Routine init();

    // Towers (tower_table.cpp)
    static float getFloatValForTower(std::string_view towerName, std::string_view inKey);
    static std::string getStringValForTower(std::string_view towerName, std::string_view inKey);
    /// The typed row of that tower; none for a name the table lacks.
    static const TowerRow* getTowerRow(std::string_view towerName);
    /// Every row, in the table's order.
    static const std::vector<const TowerRow*>& getTowerRows();
    /// The tower that this tech level brings, or `NONE`.
    static towerArchType GetTowerAtTechLevel(int inTechLevel);
    static std::string getTowerInternalName(towerArchType inType);
    /// `NONE`, with an error, for a name that is no type.
    static towerArchType getTowerType(std::string_view towerInternalName);
    static std::string getTowerIconName(towerArchType inType);
    static std::string getTowerDisplayName(towerArchType inType);

    // Skills and classes (hero_classes.cpp). Every skill handed out is a new object.
    static std::shared_ptr<GE_BaseActiveAbility> getActiveAbilityByName(std::string_view inName, bool inReportFail);
    static std::shared_ptr<GE_BasePassiveSkill> getPassiveSkillByName(std::string_view inName, bool inReportFail);
    static std::span<const AbilityKind> getAbilitiesListByClass(ENUM_HeroClass inClass) { return abilitiesOf(inClass); }
    static std::span<const AbilityKind> assaultAbilities() { return abilitiesOf(ENUM_HeroClass::assault); }
    static std::span<const AbilityKind> bombardierAbilities() { return abilitiesOf(ENUM_HeroClass::bombardier); }
    static std::span<const AbilityKind> engineerAbilities() { return abilitiesOf(ENUM_HeroClass::engineer); }
    static std::span<const AbilityKind> rocketeerAbilities() { return abilitiesOf(ENUM_HeroClass::rocketeer); }
    static std::span<const AbilityKind> reconAbilities() { return abilitiesOf(ENUM_HeroClass::recon); }
    static std::span<const AbilityKind> saboteurAbilities() { return abilitiesOf(ENUM_HeroClass::saboteur); }
    static std::span<const AbilityKind> scientistAbilities() { return abilitiesOf(ENUM_HeroClass::scientist); }
    static std::span<const ENUM_HeroClass> getClassUnlockSequence() { return allHeroClasses; }
    static std::string GetFirstAbilityName(ENUM_HeroClass inClass);
    static std::string getClassDescription(ENUM_HeroClass inClass);
    static std::string getClassEncyclopediaExtra(ENUM_HeroClass inClass);

    // Levels (levels.cpp)
    static const std::vector<std::shared_ptr<GE_LevelInfo>>& getCampaignLevels();
    static const std::vector<std::shared_ptr<GE_EndlessLevelInfo>>& getEndlessLevels();
    static std::shared_ptr<GE_LevelInfo> createLevelInfo(std::string inPrefabName, std::string levelDescription,
                                                         std::string bulletinMessage, bool isEndless);
    static std::shared_ptr<GE_EndlessLevelInfo> createEndlessLevel(std::string inPrefabName,
                                                                   std::string levelDescription,
                                                                   std::string bulletinMessage, int starsToUnlock,
                                                                   int wavesForStar1, int wavesForStar2,
                                                                   int wavesForStar3, std::string displayNameOverride);
    static const engine::Template* GetPlanetPrefab(int inTheme);

    // Bulletins (bulletins.cpp). The seeded ones stay the same until new seeds are drawn.
    static inline int bulletinLossesSeed = 1;
    static inline int bulletinExtraSeed = 1;
    static inline int bulletinPropagandaSeed = 1;
    static void GenerateNewBulletinSeeds();
    static std::string GetRandomBulletinLoss();
    static std::string GetRandomBulletinExtra();
    static std::string GetRandomBulletinPropaganda();
    static std::string GetRandomFreeReviveMessage();
    static std::string GetRandomHeroDiedMessage();
    static std::string getBulletinCopy();
    static std::string getDebugBulletinCopy(int cheatIncrement);

    // What the shop sells (shop_tables.cpp): template names, cheapest first; empty for what is no class.
    static const Names& weaponSequence(ENUM_weaponClass inClass);
    static const Names& armourSequence(ENUM_armourClass inClass);
    static const Names& GetWeaponList(ENUM_HeroClass inClass);
    static const Names& GetArmourList(ENUM_HeroClass inClass);
    /// The largest integer for what is no class.
    static int GetBestWeaponTier(ENUM_weaponClass inClass);
    static int armourTierCount(ENUM_armourClass inClass) { return static_cast<int>(armourSequence(inClass).size()); }
    static int num_machineGuns() { return GetBestWeaponTier(ENUM_weaponClass::machineGun); }
    static int num_pistols() { return GetBestWeaponTier(ENUM_weaponClass::pistol); }
    static int num_rocketLaunchers() { return GetBestWeaponTier(ENUM_weaponClass::rocketLauncher); }
    static int num_mortarCannons() { return GetBestWeaponTier(ENUM_weaponClass::mortar); }
    static int num_heavy() { return GetBestWeaponTier(ENUM_weaponClass::heavy); }
    static int num_sniperRifles() { return GetBestWeaponTier(ENUM_weaponClass::sniper); }
    static int num_assaultArmour() { return armourTierCount(ENUM_armourClass::assault); }
    static int num_bombardierArmour() { return armourTierCount(ENUM_armourClass::bombardier); }
    static int num_engineerArmour() { return armourTierCount(ENUM_armourClass::engineer); }
    static int num_rocketeerArmour() { return armourTierCount(ENUM_armourClass::rocketeer); }
    static int num_reconArmour() { return armourTierCount(ENUM_armourClass::recon); }
    static int num_saboteurArmour() { return armourTierCount(ENUM_armourClass::saboteur); }
    static int num_scientistArmour() { return armourTierCount(ENUM_armourClass::scientist); }

    // Items (inventories.cpp). Tiers count from 1. An inventory holds one item of each template at most.
    static Weapon createHeroWeapon(int tier, ENUM_weaponClass inClass);
    static Armour createHeroArmour(int tier, ENUM_armourClass inClass);
    static Weapon createDefaultWeaponByClass(ENUM_HeroClass inClass);
    static Armour createDefaultArmourByClass(ENUM_HeroClass inClass);
    /// With `saveData` the weapon is also owned, equipped and stored, as the armour always is.
    static Weapon createDefaultWeaponForHero(GE_HeroDataFile& inHeroData, bool saveData);
    static Armour createDefaultArmourForHero(GE_HeroDataFile& inHeroData);
    static Armour createEarlybirdArmourByClass(const GE_HeroDataFile& inHeroData, ENUM_HeroClass inClass);
    /// An item whose template is already owned only takes the owned one's id.
    static void addWeaponToInventory(const Weapon& wpn);
    static void addArmourToInventory(const Armour& armour);
    static Weapon getWeaponFromInventory(const Weapon& wpn) { return getWeaponByPrefabName(wpn->prefabName); }
    static Armour getArmourFromInventory(const Armour& armour) { return getArmourByPrefabName(armour->prefabName); }
    static Weapon getWeaponByPrefabName(std::string_view inWeaponName);
    static Armour getArmourByPrefabName(std::string_view inArmourName);
    static Weapon getWeaponByID(int inID);
    static Armour getArmourByID(int inID);
    static const engine::OrderedMap<int, Weapon>& getWeaponInventory();
    static const engine::OrderedMap<int, Armour>& getArmourInventory();
    /// Removes the item if its template no longer exists.
    static void purgeMissingWeapon(int inID);
    static void purgeMissingArmour(int inID);
    /// The wipes, like the team's, empty only what is stored.
    static void wipeWpnInventory();
    static void wipeArmourToInventory();
    static void dataSave_wpnInventory();
    static void dataSave_armourInventory();
    static void dataLoad_wpnInventory();
    static void dataLoad_armourInventory();

    // The team (hero_team.cpp, hero_names.cpp). A squad slot holds a team index, or -1.
    static Hero createNewHero(ENUM_HeroClass inClass, std::string_view nameOverride = {});
    static Hero createRandomHero();
    /// With `inUnique`, no name comes again in this run until its list is used up.
    static std::string generateHeroName(ENUM_HeroClass inClass, bool inUnique);
    static void setFullTestingData();
    static void addHeroToTeam(const Hero& inHero);
    static const HeroTeam& getHeroTeam();
    static Hero getHeroByTeamIndex(int inIndex);
    static Hero getHerobyClass(ENUM_HeroClass inClass);
    static Hero getHeroByName(std::string_view inName);
    static int getNumHeroesAlive();
    static Hero getPrevTeamMember(const Hero& currentMember);
    static Hero getNextTeamMember(const Hero& currentMember);
    /// `slot` is 1, 2 or 3; any other is always empty.
    static int getActiveHeroSlot(int slot);
    static void setActiveHeroSlot(int slot, int inHeroIndex);
    static int getActiveHeroSlot1() { return getActiveHeroSlot(1); }
    static int getActiveHeroSlot2() { return getActiveHeroSlot(2); }
    static int getActiveHeroSlot3() { return getActiveHeroSlot(3); }
    static void setActiveHeroSlot1(int inHeroIndex) { setActiveHeroSlot(1, inHeroIndex); }
    static void setActiveHeroSlot2(int inHeroIndex) { setActiveHeroSlot(2, inHeroIndex); }
    static void setActiveHeroSlot3(int inHeroIndex) { setActiveHeroSlot(3, inHeroIndex); }
    static bool getTeamIndexAlreadyInUse(int inIndex);
    static void dataSave_heroTeam();
    static void dataLoad_heroTeam();
    static void wipeHeroTeam();

    // The slot's progress (progress.cpp)
    /// Makes the slot active and loads all of it.
    static void loadSlot(int slot);
    static void loadCoreValuesOnCurrentSlot();
    /// Forgets the slot in memory.
    static void clearListsAndDictionaries();
    static int getNumHeroCoins();
    static void setHeroCoins(int inNum);
    /// More than a purse can hold is refused outright.
    static void giveHeroCoins(int inNum);
    static void spendHeroCoins(int inNum);
    static int getNumGems();
    static void setGems(int inNum);
    static void giveGems(int inNum);
    static void spendGems(int inNum);
    static int getTechLevel();
    /// These, and the records below, only ever rise unless overridden.
    static void setTechLevel(int inTechLevel, bool overrideVal);
    static void resetTechLevel();
    static int getHeroSlotsUnlocked();
    static void setHeroSlotsUnlocked(int inVal, bool overrideCheck);

    static int getCampaignLevelRecord(std::string_view inLevel);
    static void setCampaignLevelRecord(std::string_view inLevel, int inRating, bool inOverrideIfLower);
    /// The index of the furthest campaign level with a rating, or -1.
    static int GetLastLevelCompleted();
    static int getEndlessLevelRecord(std::string_view inLevel);
    static void setEndlessLevelRecord(std::string_view inLevel, int inRating, bool inOverrideIfLower);
    static int getEndlessLevelHighscore(std::string_view inLevel);
    static void setEndlessLevelHighscore(std::string_view inLevel, int inScore, bool inOverrideIfLower);
    static int getEndlessLevelBestWave(std::string_view inLevel);
    static void setEndlessLevelBestWave(std::string_view inLevel, int inWave, bool inOverrideIfLower);

    /// Weapons and armour go by their display names here.
    static bool getWeaponNotified(std::string_view inWeaponName);
    static void setWeaponNotified(std::string_view inWeaponName, bool notified);
    static void resetWeaponsNotified();
    static bool getArmourNotified(std::string_view inArmourName);
    static void setArmourNotified(std::string_view inArmourName, bool notified);
    static void resetArmoursNotified();
    static bool getSkillNotified(ENUM_HeroClass inHeroClass);
    static void setSkillNotified(ENUM_HeroClass inHeroClass, bool notified);
    static void resetSkillsNotified();
    static int getFreeRevivesUsed();
    static void setFreeRevivesUsed(int inValue);
    static void resetFreeRevivesUsed() { setFreeRevivesUsed(0); }
    static bool getSaveFileCheated();
    static void setSaveFileCheated(bool cheated);
    static bool getTechTreeNodeUnlock(std::string_view /*inTechName*/) { return false; }
    static int getNumSupply(std::string_view /*inSupplyName*/) { return 0; }

    // What belongs to the installation, not to a slot (installation.cpp)
    /// -1 when never set.
    static int getDaysPlayed(std::string_view ID);
    static void setDaysPlayed(std::string_view ID, int value);
    static int getAchievementData(std::string_view achievementID);
    static void setAchievementData(std::string_view achievementID, int inValue);
    static bool getAskedToReview();
    static void setAskedToReview(bool inValue);
    static int getGibAmount();
    static void setGibAmount(int inAmount);
    static bool getEnemyDiscovered(const GE_BaseUnit& enemy);
    static void setEnemyDiscovered(const GE_BaseUnit& enemy);
    static void setInputMode(ENUM_INPUTMODE mode);
    /// Takes `inputMode` from the settings.
    static void getInputMode();
    static engine::DateTime game_install_date();
    static void setGame_install_date(engine::DateTime date);

private:
    // Each is false, after an error, when its resources are missing or unsound.
    static bool loadHeroNames();
    static bool loadTowerTable();
    static bool loadClassTexts();
    static bool loadShopTables();
    static bool loadLevels();
    static bool loadBulletins();
    static void clearHeroTeam();
    static void clearInventories();
};
