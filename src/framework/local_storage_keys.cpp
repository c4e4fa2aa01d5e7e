// What the storage knows of the game's own keys: enough to mend a slot's registry and to reset a slot.
#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/template.hpp"
#include "framework/local_storage.hpp"
#include "units/weapons/weapon.hpp"

namespace {

// Lists the keys without their slot digit, partly fixed and partly built from the weapons, levels
// and hero classes. FindLostKeys can recover only what is named here, so a new kind of saved key
// has to be added to this list too.
std::vector<std::string> knownKeys() {
    std::vector<std::string> keys{"heroSlotsUnlocked", "heroCoins",     "gems",         "heroTeam_slot",
                                  "activeSlot1",       "activeSlot2",   "activeSlot3",  "wpnInventory",
                                  "armourInventory",   "techLevel",     "free_revives", "unlockOverride",
                                  "hasData",           "hasplayedIntro"};
    for (const std::string& weapon : QVLocalStorage::GetAllWeaponNames())
        keys.push_back("weapon_notification_" + weapon);
    int levelNumber = 0;
    for (const auto& level : GE_GameData::getCampaignLevels()) {
        // A level prefab called "L1" gives "L1", "E_L1" and "E_highscore_L1".
        for (const char* prefix : {"", "E_", "E_highscore_"}) keys.push_back(prefix + level->prefabName);
        // Numbered from 0 by position in the campaign list, so reordering the levels would tie
        // stored flags to other levels.
        keys.push_back(fmt::format("didShowMessagesOnLevel{}", levelNumber++));
    }
    // The key holds the enum's number, so renumbering the hero classes would point stored flags at
    // other classes.
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        keys.push_back(fmt::format("skill_notification_{}", static_cast<int>(heroClass)));
    return keys;
}

void resetLevelRecords() {
    for (const auto& level : GE_GameData::getCampaignLevels())
        GE_GameData::setCampaignLevelRecord(level->prefabName, 0, true);
    for (const auto& level : GE_GameData::getEndlessLevels()) {
        GE_GameData::setEndlessLevelRecord(level->prefabName, 0, true);
        GE_GameData::setEndlessLevelHighscore(level->prefabName, 0, true);
        GE_GameData::setEndlessLevelBestWave(level->prefabName, 0, true);
    }
}

}  // namespace

// Works on its own copy of the list and writes nothing to storage. With "gems" registered for slot
// 1 and a value stored under "1heroCoins", it returns "gems" and "heroCoins" and logs one
// recovered key.
std::vector<std::string> QVLocalStorage::FindLostKeys(int idxSlot, std::vector<std::string> storedKeys) {
    const std::size_t listed = storedKeys.size();
    for (const std::string& key : knownKeys()) {
        // Searches the growing list, so a name that knownKeys yields twice is still added once.
        if (std::ranges::count(storedKeys, key) > 0) continue;
        if (FindLocalType(std::to_string(idxSlot) + key) == eTypeData::Unknown) continue;
        storedKeys.push_back(key);
        engine::log::info("------ Lost key: {}", key);
    }
    // The list only grows here, so this unsigned subtraction can't wrap.
    engine::log::info("------:: Recovered keys: {}", storedKeys.size() - listed);
    return storedKeys;
}

// Comparing sizes is enough to detect a change, because FindLostKeys keeps all listed keys and
// only appends. The registry is rewritten only when something was recovered.
std::vector<std::string> QVLocalStorage::repairRegistry(int slot) {
    const std::vector<std::string> listed = registeredKeys(slot);
    std::vector<std::string> repaired = FindLostKeys(slot, listed);
    if (repaired.size() > listed.size()) {
        setRegisteredKeys(slot, repaired);
        engine::log::info("---- FIXED LOCAL KEYS AS THEY WERE CORRUPTED");
    }
    return repaired;
}

// Returns full names such as "0gems". Lost keys are included, but unlike repairRegistry this
// leaves the registries unmended. Enemy flags are absent, as they belong to no slot.
std::vector<std::string> QVLocalStorage::GetAllKeys() {
    std::vector<std::string> all;
    for (int slot = 0; slot < slotCount; ++slot)
        for (const std::string& key : FindLostKeys(slot, registeredKeys(slot)))
            all.push_back(std::to_string(slot) + key);
    return all;
}

// The sequence holds prefab names, while the result holds the weaponName of each prefab's
// component; knownKeys builds its notification keys from the latter. A prefab that is not found or
// has no GE_BaseWeapon is skipped.
std::vector<std::string> QVLocalStorage::GetAllWeaponNames() {
    using enum ENUM_weaponClass;
    std::vector<std::string> names;
    for (const ENUM_weaponClass weaponClass : {heavy, machineGun, mortar, pistol, rocketLauncher, sniper}) {
        for (const std::string& prefabName : GE_GameData::weaponSequence(weaponClass)) {
            const engine::Template* prefab = BRAXOAssets::instance->getHeroWeaponByName(prefabName);
            if (const auto* weapon = prefab ? prefab->get<GE_BaseWeapon>() : nullptr)
                names.push_back(weapon->weaponName);
        }
    }
    return names;
}

/// The robots are not among them, so a cloud save does not carry their discovery.
std::vector<std::string> QVLocalStorage::GetAllEnemyNames() {
    // The assets must be loaded by now, since the instance is used without a test.
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    std::vector<std::string> names;
    for (const BRAXOAssets::Prefabs* world : {&assets.enemyList_steamCrust, &assets.enemyList_horror})
        for (const engine::Template* prefab : *world)
            if (const auto* enemy = prefab->get<GE_BaseEnemy>()) names.push_back(enemy->UnitName());
    return names;
}

// Deletes the slot's values and then writes starting values through the ordinary setters. These
// take no slot, so idx must be selected before any of them runs, and it is still the slot in use
// for resetLevelRecords at the end.
void QVLocalStorage::ResetSlotForCloud(int idx) {
    GE_GameData::clearListsAndDictionaries();
    setSaveSlot(idx);
    deleteCurrentSlot();

    GE_GameData::setTechLevel(0, true);
    GE_GameData::setHeroSlotsUnlocked(0, true);
    GE_GameData::setHeroCoins(0);
    GE_GameData::setGems(0);
    // The game controller may not exist when a save is loaded, and then there is no level number
    // to reset.
    if (GE_Main::instance) GE_Main::instance->setLevelNum(1);

    GE_GameData::wipeHeroTeam();
    GE_GameData::wipeWpnInventory();
    GE_GameData::wipeArmourToInventory();
    GE_GameData::resetWeaponsNotified();
    GE_GameData::resetSkillsNotified();
    GE_GameData::resetFreeRevivesUsed();
    // Must follow deleteCurrentSlot, which would remove it again. The slot counts as without data
    // until an imported "hasData" replaces the 0.
    setInt("hasData", 0);
    setInt("unlockOverride", 0);
    resetLevelRecords();
}
