#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.hpp"

class Achievement;
class GE_BaseUnit;
class GE_BaseWeapon;
class GE_HeroDataFile;

/// The table of achievements, with one operation for each game event that feeds it.
/// Progress belongs to the installation, not to a save slot. Events before `InitAchievements` are ignored.
class AchievementManager {
public:
    enum class Achievements {
        Earn5Achievements,
        UnlockAllClasses,
        MaxOutSingleSkill,
        OneOnEachSkill,
        HighDPS,
        HighHP,
        ReachLevel01,
        ReachLevel05,
        ReachLevel10,
        ReachLevel20,
        ReachLevel50,
        ReachLevel99,
        HeroDied,
        HeroRevived,
        TenThousandCoins,
        millionCoins,
        SpentHundThousand,
        BuyFirstWeapon,
        BuyBestWeapon,
        KillSharkBoss,
        KillKraken,
        KillZombieSharks,
        TowerUpgrade,
        NoTowers,
        OnlyRockets,
        NoUpgrades,
        HQNearlyDead,
        HQNotDamaged,
        DeathbeamerUpgrade,
        SafetyFirst,
        Tutorial,
        BeatGame,
        First3Stars,
        Some3Stars,
        Lots3Stars,
        All3Stars,
        KillSomeEnemies,
        KillLotsEnemies,
        WatchedCredits,
        played10Days,
        played3DaysInRow,
    };

    struct Definition {
        Achievements type;
        /// Names the achievement at the games service and in the store, so it must never change.
        std::string_view id;
        int target;
        std::string_view title;
        std::string_view description;
    };

    static inline std::unique_ptr<AchievementManager> instance;
    std::map<Achievements, std::shared_ptr<Achievement>> achievements;

    /// In the order of the enum. Two targets depend on the campaign, so the game data must have loaded.
    static std::vector<Definition> definitions();

    static void InitAchievements();
    static void AddAchievement(Achievements inType, std::string_view inID, int inMaxVal);
    static void ShowAchievements();
    static void ResetAll();

    static void AchievementEarn5Achievements();
    static void AchievementWatchedCredits();
    static void AchievementSetDaysPlayed(int daysTotal);
    static void AchievementSetConsecutiveDay(int daysConsecutive);

    static void AchievementUnlockAllClasses(int inClass);
    static void AchievementMaxOutSkill();
    static void AchievementOneOnEachSkill(const GE_HeroDataFile& inHeroData);
    static void AchievementHighDPS(float dps);
    static void AchievementHighHP(float hp);
    static void AchievementCheckHeroLevel(int inLevel);
    static void AchievementHeroDied();
    static void AchievementHeroRevived();

    static void AchievementAddToTotalEarnings(int inCoins);
    static void AchievementAddToTotalSpendings(int inCoins);
    static void AchievementPurchaseWeapon(const GE_BaseWeapon& inWeapon);

    static void AchievementKillEnemy();
    static void AchievementSharkBossDefeated();
    static void AchievementKrakenDefeated();
    static void AchievementZombieSharksDefeated();

    static void AchievementTowerUpgraded(int inLevel);
    static void AchievementDeathbeamerUpgraded(int inLevel);
    static void AchievementTowerAchievements(bool noTowers, bool onlyRockets, bool noUpgrades);
    static void AchievementSafetyFirst(const std::vector<engine::Ref<GE_BaseUnit>>& inTowers);
    static void AchievementHQHealth(float hpPercent);

    static void AchievementLevelComplete(int inLevelNumber);
    static void AchievementFirst3StarRating();
    /// `num3Stars` is the sum of the stars of all levels.
    static void AchievementCheckStarRatings(int num3Stars);
};

/// The stored progress of one achievement. Nothing is recorded or sent while the save slot is marked as cheated.
class Achievement {
public:
    /// Loads the progress, and sends the unlock again if it was reached: the service may have missed it.
    Achievement(std::string_view inID, AchievementManager::Achievements inType, int maxVal);

    bool locked() const { return val < maxValue; }

    void LoadAchievementData();
    void TrySendToService() const;
    void SetValue(int inValue, bool setIfLower);
    void AddValue(int inValue, bool setIfLower);
    void Unlock();
    void Reset();

    std::string ID;
    AchievementManager::Achievements type;
    int val = 0;
    int maxValue;
};
