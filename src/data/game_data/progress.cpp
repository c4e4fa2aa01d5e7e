/*
 * Keeps the player's progress for the current save slot. Four core numbers live in memory and are
 * written through to QVLocalStorage when they change, while records, notices and other flags go
 * straight to storage under keys built from a prefix and a name. loadSlot() has to select the slot
 * before the core numbers are read, because the getters for those return only the copy in memory.
 * Coins and gems are kept between zero and their maximum by SlotNumber.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "engine/resources/template.hpp"
#include "framework/local_storage.hpp"
#include "services/achievements.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

namespace {

/// A number of the slot that is kept in memory and stored whenever it changes.
struct SlotNumber {
    void load() { value = QVLocalStorage::getInt(key); }
    // The assignment inside the argument updates memory and storage with the same value, so the
    // two cannot drift apart here.
    void store(int newValue) { QVLocalStorage::setInt(key, value = newValue); }
    /// Takes 64 bits, so that no sum of two amounts can overflow on its way here.
    void storeUpTo(int limit, std::int64_t amount) {
        // A negative amount becomes 0 and one above the limit becomes the limit; after that the
        // cast to int cannot lose anything.
        store(static_cast<int>(std::clamp<std::int64_t>(amount, 0, limit)));
    }

    std::string_view key;
    int value = 0;
};

SlotNumber _techLevel{"techLevel"};
SlotNumber _pendingHeroSlotsUnlock{"heroSlotsUnlocked"};
SlotNumber _heroCoins{"heroCoins"};
SlotNumber _numGems{"gems"};
// Loading and clearing both walk this list, so a new core number must be added here or it keeps
// the previous slot's value.
const std::array coreValues{&_techLevel, &_pendingHeroSlotsUnlock, &_heroCoins, &_numGems};

// These prefixes keep the entries of one level apart. Campaign records use the bare level name as
// their key, so an endless rating needs its own prefix. Changing a prefix cuts off what is already
// saved under it.
constexpr std::string_view endlessRating = "E_";
constexpr std::string_view endlessHighscore = "E_highscore_";
constexpr std::string_view endlessBestWave = "E_bestwave_";
constexpr std::string_view weaponNotice = "weapon_notification_";
constexpr std::string_view armourNotice = "armour_notification_";

std::string key(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

std::string skillNotice(ENUM_HeroClass heroClass) {
    // The enum's number is part of the stored key, so renumbering the hero classes would attach
    // saved notices to other classes.
    return fmt::format("skill_notification_{}", static_cast<int>(heroClass));
}

void setRecord(std::string_view recordKey, int value, bool overrideIfLower) {
    // Without the override a record only rises: with 3 stored, 2 and 3 write nothing and 4
    // replaces it.
    if (overrideIfLower || QVLocalStorage::getInt(recordKey) < value) QVLocalStorage::setInt(recordKey, value);
}

bool getFlag(std::string_view flagKey) {
    // Only 1 counts as set; any other stored number reads as false.
    return QVLocalStorage::getInt(flagKey) == 1;
}

void setFlag(std::string_view flagKey, bool set) {
    QVLocalStorage::setInt(flagKey, set ? 1 : 0);
}

}  // namespace

void GE_GameData::loadSlot(int slot) {
    // The old slot's team, inventories and numbers go first, so nothing of them remains when the
    // new slot's data is read.
    clearListsAndDictionaries();
    // Everything below reads from the current slot, so this must precede the loads.
    QVLocalStorage::setSaveSlot(slot);
    loadCoreValuesOnCurrentSlot();
    dataLoad_heroTeam();
    dataLoad_wpnInventory();
    dataLoad_armourInventory();
}

void GE_GameData::loadCoreValuesOnCurrentSlot() {
    for (SlotNumber* number : coreValues) number->load();
}

void GE_GameData::clearListsAndDictionaries() {
    clearHeroTeam();
    clearInventories();
    // Sets the value directly instead of calling store(), which would overwrite the saved numbers
    // with zeros.
    for (SlotNumber* number : coreValues) number->value = 0;
}

int GE_GameData::getNumHeroCoins() {
    return _heroCoins.value;
}

void GE_GameData::setHeroCoins(int inNum) {
    _heroCoins.storeUpTo(maxHeroCoins, inNum);
}

void GE_GameData::giveHeroCoins(int inNum) {
    // A single gift above the maximum is refused whole and not counted as earnings, whereas
    // setHeroCoins() cuts such a number down to the maximum.
    if (inNum > maxHeroCoins) return;
    // One operand is widened before the addition, so the sum is formed in 64 bits. If it passes
    // the maximum, the balance is cut but the achievement still receives the full inNum.
    _heroCoins.storeUpTo(maxHeroCoins, std::int64_t{_heroCoins.value} + inNum);
    AchievementManager::AchievementAddToTotalEarnings(inNum);
}

void GE_GameData::spendHeroCoins(int inNum) {
    // Spending more than the balance leaves 0: with 30 coins, spending 50 stores 0 and still
    // reports 50 as spent. Callers that need the full price paid must compare with the balance
    // first.
    _heroCoins.storeUpTo(maxHeroCoins, std::int64_t{_heroCoins.value} - inNum);
    AchievementManager::AchievementAddToTotalSpendings(inNum);
}

int GE_GameData::getNumGems() {
    return _numGems.value;
}

void GE_GameData::setGems(int inNum) {
    _numGems.storeUpTo(maxGems, inNum);
}

void GE_GameData::giveGems(int inNum) {
    _numGems.storeUpTo(maxGems, std::int64_t{_numGems.value} + inNum);
}

void GE_GameData::spendGems(int inNum) {
    // As with coins, an overdraft ends at 0 and is not reported to the caller.
    _numGems.storeUpTo(maxGems, std::int64_t{_numGems.value} - inNum);
}

int GE_GameData::getTechLevel() {
    return _techLevel.value;
}

void GE_GameData::setTechLevel(int inTechLevel, bool overrideVal) {
    // Without the override the level can only rise; an equal or lower one is ignored and causes no
    // write.
    if (overrideVal || inTechLevel > _techLevel.value) _techLevel.store(inTechLevel);
}

/// Takes effect when the slot is next loaded.
void GE_GameData::resetTechLevel() {
    // Writes storage only. Until then getTechLevel() returns the old level, and setTechLevel()
    // still compares against it.
    QVLocalStorage::setInt(_techLevel.key, 0);
}

int GE_GameData::getHeroSlotsUnlocked() {
    return _pendingHeroSlotsUnlock.value;
}

void GE_GameData::setHeroSlotsUnlocked(int inVal, bool overrideCheck) {
    if (overrideCheck || inVal >= _pendingHeroSlotsUnlock.value) _pendingHeroSlotsUnlock.store(inVal);
}

int GE_GameData::getCampaignLevelRecord(std::string_view inLevel) {
    return QVLocalStorage::getInt(inLevel);
}
void GE_GameData::setCampaignLevelRecord(std::string_view inLevel, int inRating, bool inOverrideIfLower) {
    setRecord(inLevel, inRating, inOverrideIfLower);
}

// Searches from the end for the highest campaign index with a rating above 0, and ignores gaps
// before it. Ratings of 3, 0, 2, 0 give 2. With no level completed, or no levels loaded, the
// result is -1.
int GE_GameData::GetLastLevelCompleted() {
    const auto& levels = getCampaignLevels();
    // The size is cast before the subtraction, so an empty list gives -1 rather than a wrapped
    // unsigned number.
    int index = static_cast<int>(levels.size()) - 1;
    while (index >= 0 && getCampaignLevelRecord(levels[index]->prefabName) <= 0) --index;
    return index;
}

int GE_GameData::getEndlessLevelRecord(std::string_view inLevel) {
    return QVLocalStorage::getInt(key(endlessRating, inLevel));
}
void GE_GameData::setEndlessLevelRecord(std::string_view inLevel, int inRating, bool inOverrideIfLower) {
    setRecord(key(endlessRating, inLevel), inRating, inOverrideIfLower);
}
int GE_GameData::getEndlessLevelHighscore(std::string_view inLevel) {
    return QVLocalStorage::getInt(key(endlessHighscore, inLevel));
}
void GE_GameData::setEndlessLevelHighscore(std::string_view inLevel, int inScore, bool inOverrideIfLower) {
    setRecord(key(endlessHighscore, inLevel), inScore, inOverrideIfLower);
}
int GE_GameData::getEndlessLevelBestWave(std::string_view inLevel) {
    return QVLocalStorage::getInt(key(endlessBestWave, inLevel));
}
void GE_GameData::setEndlessLevelBestWave(std::string_view inLevel, int inWave, bool inOverrideIfLower) {
    setRecord(key(endlessBestWave, inLevel), inWave, inOverrideIfLower);
}

bool GE_GameData::getWeaponNotified(std::string_view inWeaponName) {
    return getFlag(key(weaponNotice, inWeaponName));
}
void GE_GameData::setWeaponNotified(std::string_view inWeaponName, bool notified) {
    setFlag(key(weaponNotice, inWeaponName), notified);
}
bool GE_GameData::getArmourNotified(std::string_view inArmourName) {
    return getFlag(key(armourNotice, inArmourName));
}
void GE_GameData::setArmourNotified(std::string_view inArmourName, bool notified) {
    setFlag(key(armourNotice, inArmourName), notified);
}
bool GE_GameData::getSkillNotified(ENUM_HeroClass inHeroClass) {
    return getFlag(skillNotice(inHeroClass));
}
void GE_GameData::setSkillNotified(ENUM_HeroClass inHeroClass, bool notified) {
    setFlag(skillNotice(inHeroClass), notified);
}

// The first tier is standard issue, and never announced.
void GE_GameData::resetWeaponsNotified() {
    // The flag's key uses the weaponName inside the prefab, not the prefab's own name, so each
    // template has to be looked up. Names without a template, or templates without the component,
    // are passed over. Hero classes that share a weapon class clear the same flags again, which
    // changes nothing.
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        for (const std::string& prefabName : GetWeaponList(heroClass) | std::views::drop(1))
            if (const engine::Template* prefab = BRAXOAssets::instance->getHeroWeaponByName(prefabName))
                if (const auto* weapon = prefab->get<GE_BaseWeapon>()) setWeaponNotified(weapon->weaponName, false);
}

void GE_GameData::resetArmoursNotified() {
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        for (const std::string& prefabName : GetArmourList(heroClass) | std::views::drop(1))
            if (const engine::Template* prefab = BRAXOAssets::instance->getHeroArmourByName(prefabName))
                if (const auto* armour = prefab->get<GE_BaseArmour>()) setArmourNotified(armour->armourName, false);
}

void GE_GameData::resetSkillsNotified() {
    for (const ENUM_HeroClass heroClass : allHeroClasses) setSkillNotified(heroClass, false);
}

int GE_GameData::getFreeRevivesUsed() {
    return QVLocalStorage::getInt("free_revives");
}
void GE_GameData::setFreeRevivesUsed(int inValue) {
    QVLocalStorage::setInt("free_revives", inValue);
}

bool GE_GameData::getSaveFileCheated() {
    // With the current slot at -1 the answer is false, and the flag is not read.
    return QVLocalStorage::getCurrentSaveSlot() != -1 && getFlag("cheated");
}
void GE_GameData::setSaveFileCheated(bool cheated) {
    setFlag("cheated", cheated);
}
