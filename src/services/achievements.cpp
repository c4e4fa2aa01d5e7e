/*
 * Turns game events into progress and unlocks an achievement once its target is reached. The event
 * methods look up a still locked achievement with findLocked and pass a value to SetValue, which
 * decides whether it counts and writes it to the game data. Reaching the target leads to Unlock,
 * which informs the service and raises the achievement that counts the others, so a single event
 * can end in two unlocks.
 */
#include "services/achievements.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/game_data.hpp"
#include "data/hero_record.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "services/scores_and_achievements.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

using Achievements = AchievementManager::Achievements;
using enum AchievementManager::Achievements;

namespace {

constexpr std::size_t skillsPerHero = 16;
constexpr float highDPS = 1337.f;
constexpr float highHP = 3000.f;
constexpr float nearlyDeadHealth = 0.1f;
constexpr int safetyTowerCount = 5;

// After this hook has dropped the table, findLocked gives null and events do nothing until
// InitAchievements builds it again.
const engine::ResetHook forgetTable([] { AchievementManager::instance.reset(); });

// Null means either that there is no table or that the achievement is already unlocked, so callers
// need no check of their own. Once a table exists it must hold the type, because `at` throws
// otherwise. The map keeps ownership; use the pointer at once.
Achievement* findLocked(Achievements type) {
    if (!AchievementManager::instance) return nullptr;
    Achievement& achievement = *AchievementManager::instance->achievements.at(type);
    return achievement.locked() ? &achievement : nullptr;
}

void raiseTo(Achievements type, int value) {
    if (Achievement* achievement = findLocked(type)) achievement->SetValue(value, false);
}

void raiseBy(Achievements type, int amount) {
    if (Achievement* achievement = findLocked(type)) achievement->AddValue(amount, false);
}

// Suits achievements whose target is 1. Repeated calls do not add up, so a higher target would
// stay locked.
void complete(Achievements type) {
    raiseTo(type, 1);
}

}  // namespace

Achievement::Achievement(std::string_view inID, Achievements inType, int maxVal)
    : ID(inID), type(inType), maxValue(maxVal) {
    LoadAchievementData();
    // Sends directly instead of calling Unlock, which would count this achievement towards
    // Earn5Achievements again at each start.
    if (val == maxValue) TrySendToService();
}

void Achievement::LoadAchievementData() {
    val = GE_GameData::getAchievementData(ID);
}

void Achievement::TrySendToService() const {
    if (!GE_GameData::getSaveFileCheated()) KLD_ScoresAndAchievements::AchievementUnlock(ID);
}

// With setIfLower false, a value that is not above the present one changes nothing and causes no
// write. With true, progress may also fall.
void Achievement::SetValue(int inValue, bool setIfLower) {
    if (!setIfLower && val >= inValue) return;
    if (GE_GameData::getSaveFileCheated()) return;
    val = inValue;
    // Unlock cuts val back to the target, so it must run before the write: with a target of 10, a
    // value of 12 is stored as 10. The constructor relies on this when it compares for equality.
    if (!locked()) Unlock();
    GE_GameData::setAchievementData(ID, val);
}

// Adds in 64 bits, so two large amounts stop at the largest int instead of overflowing. A negative
// amount has no effect: 5 and -2 give 3, which SetValue ignores as lower.
void Achievement::AddValue(int inValue, bool /*setIfLower*/) {
    const auto sum = std::clamp<std::int64_t>(std::int64_t{val} + inValue, 0, std::numeric_limits<int>::max());
    SetValue(static_cast<int>(sum), false);
}

void Achievement::Unlock() {
    engine::log::info("Achievement, {}, UNLOCKED!",
                      engine::enumName(type));
    val = maxValue;
    TrySendToService();
    // This call comes back through SetValue. When Earn5Achievements itself unlocks, its val has
    // already reached the target, so findLocked gives null and the recursion ends.
    AchievementManager::AchievementEarn5Achievements();
}

void Achievement::Reset() {
    val = 0;
    GE_GameData::setAchievementData(ID, val);
}

// Calling it again rebuilds the table, and each constructor reads its stored progress back.
void AchievementManager::InitAchievements() {
    if (!instance) instance = std::make_unique<AchievementManager>();
    instance->achievements.clear();
    for (const Definition& definition : definitions())
        AddAchievement(definition.type, definition.id, definition.target);
}

void AchievementManager::AddAchievement(Achievements inType, std::string_view inID, int inMaxVal) {
    instance->achievements[inType] = std::make_shared<Achievement>(inID, inType, inMaxVal);
}

void AchievementManager::ShowAchievements() {
    KLD_ScoresAndAchievements::ShowAchievements();
}

void AchievementManager::ResetAll() {
    if (!instance) return;
    for (auto& [type, achievement] : instance->achievements) achievement->Reset();
}

void AchievementManager::AchievementEarn5Achievements() {
    raiseBy(Earn5Achievements, 1);
}

void AchievementManager::AchievementWatchedCredits() {
    complete(WatchedCredits);
}

void AchievementManager::AchievementSetDaysPlayed(int daysTotal) {
    raiseTo(played10Days, daysTotal);
}

// Bypasses raiseTo because a broken streak must be able to fall, for example from 2 to 1. Once
// unlocked, it is no longer found and stays unlocked.
void AchievementManager::AchievementSetConsecutiveDay(int daysConsecutive) {
    if (Achievement* streak = findLocked(played3DaysInRow)) streak->SetValue(daysConsecutive, true);
}

void AchievementManager::AchievementUnlockAllClasses(int inClass) {
    raiseTo(UnlockAllClasses, inClass);
}

void AchievementManager::AchievementMaxOutSkill() {
    complete(MaxOutSingleSkill);
}

// Compares only the number of entries in skillRanks, not the ranks themselves.
void AchievementManager::AchievementOneOnEachSkill(const GE_HeroDataFile& inHeroData) {
    if (inHeroData.skillRanks.size() == skillsPerHero) complete(OneOnEachSkill);
}

// The limit itself does not count here: 1337 is not enough, while 3000 is enough in
// AchievementHighHP.
void AchievementManager::AchievementHighDPS(float dps) {
    if (dps > highDPS) complete(HighDPS);
}

void AchievementManager::AchievementHighHP(float hp) {
    if (hp >= highHP) complete(HighHP);
}

// Offers the same level to each type, so a hero who gains several levels at once unlocks all the
// targets passed.
void AchievementManager::AchievementCheckHeroLevel(int inLevel) {
    for (auto type : {ReachLevel01, ReachLevel05, ReachLevel10, ReachLevel20, ReachLevel50, ReachLevel99}) {
        raiseTo(type, inLevel);
    }
}

void AchievementManager::AchievementHeroDied() {
    complete(HeroDied);
}

void AchievementManager::AchievementHeroRevived() {
    complete(HeroRevived);
}

// The two totals run separately: when one unlocks, the other keeps counting.
void AchievementManager::AchievementAddToTotalEarnings(int inCoins) {
    raiseBy(TenThousandCoins, inCoins);
    raiseBy(millionCoins, inCoins);
}

void AchievementManager::AchievementAddToTotalSpendings(int inCoins) {
    raiseBy(SpentHundThousand, inCoins);
}

void AchievementManager::AchievementPurchaseWeapon(const GE_BaseWeapon& inWeapon) {
    complete(BuyFirstWeapon);
    // The tier is measured against the weapon's own class, so the best weapon of one class is
    // enough.
    if (inWeapon.tier() >= GE_GameData::GetBestWeaponTier(inWeapon.weaponClass)) complete(BuyBestWeapon);
}

void AchievementManager::AchievementKillEnemy() {
    raiseBy(KillSomeEnemies, 1);
    raiseBy(KillLotsEnemies, 1);
}

void AchievementManager::AchievementSharkBossDefeated() {
    complete(KillSharkBoss);
}

void AchievementManager::AchievementKrakenDefeated() {
    complete(KillKraken);
}

void AchievementManager::AchievementZombieSharksDefeated() {
    complete(KillZombieSharks);
}

void AchievementManager::AchievementTowerUpgraded(int inLevel) {
    raiseTo(TowerUpgrade, inLevel);
}

void AchievementManager::AchievementDeathbeamerUpgraded(int inLevel) {
    raiseTo(DeathbeamerUpgrade, inLevel);
}

void AchievementManager::AchievementTowerAchievements(bool noTowers, bool onlyRockets, bool noUpgrades) {
    if (noTowers) complete(NoTowers);
    if (onlyRockets) complete(OnlyRockets);
    if (noUpgrades) complete(NoUpgrades);
}

// Each tower type is counted on its own: four of one and four of the other unlock nothing, five of
// one do. Units that are not towers fail the cast and are skipped.
void AchievementManager::AchievementSafetyFirst(const std::vector<engine::Ref<GE_BaseUnit>>& inTowers) {
    const auto hasEnough = [&](GE_GameConst::towerArchType type) {
        return std::ranges::count_if(inTowers, [type](const engine::Ref<GE_BaseUnit>& unit) {
                   const auto* tower = dynamic_cast<const GE_BaseTower*>(unit.get());
                   return tower && tower->towerType == type;
               }) >= safetyTowerCount;
    };
    using enum GE_GameConst::towerArchType;
    if (hasEnough(healthGun) || hasEnough(shieldEmitter)) complete(SafetyFirst);
}

// Despite the name, hpPercent is a fraction: 0.09 counts as nearly dead, 0.1 does not, and 1 means
// undamaged.
void AchievementManager::AchievementHQHealth(float hpPercent) {
    if (hpPercent < nearlyDeadHealth) complete(HQNearlyDead);
    if (hpPercent >= 1.f) complete(HQNotDamaged);
}

void AchievementManager::AchievementLevelComplete(int inLevelNumber) {
    // The training counts as done after the second mission, the first that the player wins unaided.
    if (inLevelNumber == 1) complete(Tutorial);
    // Level numbers start at 0, so adding 1 gives the number of missions reached. Replaying an
    // earlier mission cannot lower it.
    raiseTo(BeatGame, inLevelNumber + 1);
}

void AchievementManager::AchievementFirst3StarRating() {
    complete(First3Stars);
}

void AchievementManager::AchievementCheckStarRatings(int num3Stars) {
    for (auto type : {Some3Stars, Lots3Stars, All3Stars}) raiseTo(type, num3Stars);
}
