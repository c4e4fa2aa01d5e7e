/*
 * Finds weapons, armour and skill points that the player's heroes can newly use, and announces
 * them one popup at a time. Each check refills its own queue and opens a popup for the first entry
 * that can be shown; closing it brings up the next of the same kind, or closes the unlock box once
 * the queue is empty. The popups share one preview item, replaced or discarded along the way. An
 * entry is marked as announced when its popup opens, so those still queued can be found again by a
 * later check.
 */
#include "data/game_data.hpp"
#include "menu/cells/dead_cell.hpp"
#include "menu/cells/unlock_cell.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/level_select/level_select.hpp"
#include "screens/team/manage_team.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;
using LevelSelect = UI_Screen_LevelSelect;

namespace {

/// The scientist is left to find things out for himself.
constexpr std::span announcedClasses = std::span(allHeroClasses).first<6>();
/// The two cheapest weapons of a class are no news.
constexpr int firstAnnouncedWeapon = 2;

// Null both when the class has no hero and when its hero is dead, so callers need a single test.
GE_GameData::Hero livingHeroOf(ENUM_HeroClass heroClass) {
    const GE_GameData::Hero hero = GE_GameData::getHerobyClass(heroClass);
    return hero && !hero->IsDead() ? hero : nullptr;
}

/// The hero of the first class that uses such things.
template <class ItemClass>
GE_GameData::Hero userOf(ItemClass itemClass, std::optional<ItemClass> (*itemClassOf)(ENUM_HeroClass)) {
    // A class mapped to an empty optional never equals the wrapped item class, so it is passed
    // over. The result can still be null, and a dead hero is returned like a living one.
    const auto heroClass = std::ranges::find(allHeroClasses, std::optional(itemClass), itemClassOf);
    return heroClass != allHeroClasses.end() ? GE_GameData::getHerobyClass(*heroClass) : nullptr;
}

bool canAfford(const auto& item) {
    return GE_GameData::getNumHeroCoins() >= item.calculateCoinCost() &&
           GE_GameData::getNumGems() >= item.calculateGemCost();
}

/// Takes entries off the queue until one of them is shown.
template <class Entry, class Show>
bool announceNext(std::deque<Entry>& queue, LevelSelect& screen, Show show) {
    while (!queue.empty()) {
        // The entry leaves the queue before it is tried, so one that cannot be shown is dropped.
        // If the first of three has no hero, the second is shown and the third waits.
        const Entry entry = std::move(queue.front());
        queue.pop_front();
        if ((screen.*show)(entry)) return true;
    }
    return false;
}

void followNotice(const QVUIInteraction& interaction, std::string_view context) {
    if (!interaction.isUp()) return;
    // `intVal` must hold the number of a hero class, as the cast checks nothing. It is stored
    // before the change of screen is asked for.
    UI_Screen_ManageTeam::_notificationClass = static_cast<ENUM_HeroClass>(interaction.intVal);
    goTo("manageTeam", context);
}

}  // namespace

void LevelSelect::CheckWeaponUnlocks() {
    _weaponUnlockRegister.clear();
    // At most one weapon per class is queued, whereas CheckArmourUnlocks queues every new armour
    // it finds affordable.
    for (const ENUM_HeroClass heroClass : announcedClasses)
        if (livingHeroOf(heroClass))
            if (auto weapon = bestNewWeaponFor(heroClass)) _weaponUnlockRegister.push_back(std::move(*weapon));
    announceNext(_weaponUnlockRegister, *this, &LevelSelect::CreateWeaponUnlockPopup);
}

/// From the dearest down, and no further than one that is exclusive or has been announced.
std::optional<std::string> LevelSelect::bestNewWeaponFor(ENUM_HeroClass heroClass) {
    const GE_GameData::Names& weapons = GE_GameData::GetWeaponList(heroClass);
    // The index is signed so that a short list ends the loop at once: an empty one starts at -1.
    for (int index = static_cast<int>(weapons.size()) - 1; index >= firstAnnouncedWeapon; --index) {
        auto* weapon =
            createTypedObjectFromPrefab<GE_BaseWeapon>(BRAXOAssets::instance->getHeroWeaponByName(weapons[index]));
        if (!weapon) continue;
        weapon->destruct();
        // Tested before the price, so an announced weapon ends the search even when it is too dear
        // now. In a list of five with index 4 too dear and 3 affordable, 3 is returned and 2 is
        // never looked at; had 4 been announced, nothing would be returned.
        if (weapon->exclusiveWeapon || GE_GameData::getWeaponNotified(weapon->weaponName)) break;
        if (canAfford(*weapon)) return weapons[index];
    }
    return std::nullopt;
}

void LevelSelect::CheckArmourUnlocks() {
    _armourUnlockRegister.clear();
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        if (!livingHeroOf(heroClass)) continue;
        // The first armour of a list is never announced. The list must not be empty, since
        // `subspan(1)` needs at least one entry.
        for (const std::string& prefabName : std::span(GE_GameData::GetArmourList(heroClass)).subspan(1)) {
            auto* armour =
                createTypedObjectFromPrefab<GE_BaseArmour>(BRAXOAssets::instance->getHeroArmourByName(prefabName));
            if (!armour) continue;
            if (!GE_GameData::getArmourNotified(armour->armourName) && canAfford(*armour))
                _armourUnlockRegister.push_back(prefabName);
            armour->destruct();
        }
    }
    announceNext(_armourUnlockRegister, *this, &LevelSelect::CreateArmourUnlockPopup);
}

/// Its popup takes the place of a weapon's that has just opened.
void LevelSelect::CheckSkillUnlocks() {
    _skillUnlockRegister.clear();
    for (const ENUM_HeroClass heroClass : announcedClasses) {
        const GE_GameData::Hero hero = livingHeroOf(heroClass);
        if (hero && !GE_GameData::getSkillNotified(heroClass) && hero->getNumUnspentSkillPoints() > 0)
            _skillUnlockRegister.push_back(heroClass);
    }
    announceNext(_skillUnlockRegister, *this, &LevelSelect::CreateSkillUnlockPopup);
}

// A skill is tried only when no queued weapon could be shown; queued armour is left alone here.
void LevelSelect::announceNextInQueue() {
    if (!announceNext(_weaponUnlockRegister, *this, &LevelSelect::CreateWeaponUnlockPopup))
        announceNext(_skillUnlockRegister, *this, &LevelSelect::CreateSkillUnlockPopup);
}

bool LevelSelect::CreateWeaponUnlockPopup(const std::string& prefabName) {
    discard(_announcedItem);
    auto* weapon = createTypedObjectFromPrefab<GE_BaseWeapon>(BRAXOAssets::instance->getHeroWeaponByName(prefabName));
    // Stored before the hero is looked up, so that the failure path below can discard it. On
    // success it stays until the popup is closed or another one takes its place.
    _announcedItem = weapon;
    const GE_GameData::Hero hero = weapon ? userOf(weapon->weaponClass, weaponClassOf) : nullptr;
    if (!hero) {
        discard(_announcedItem);
        return false;
    }
    GE_GameData::setWeaponNotified(weapon->weaponName, true);
    createWeaponUnlockPopup(hero, weapon, true, handlerOf(this, &LevelSelect::GoToWeaponUnlock),
                            handlerOf(this, &LevelSelect::CloseWeaponUnlockPopup));
    return true;
}

bool LevelSelect::CreateArmourUnlockPopup(const std::string& prefabName) {
    discard(_announcedItem);
    auto* armour = createTypedObjectFromPrefab<GE_BaseArmour>(BRAXOAssets::instance->getHeroArmourByName(prefabName));
    _announcedItem = armour;
    const GE_GameData::Hero hero = armour ? userOf(armour->armourClass, armourClassOf) : nullptr;
    if (!hero) {
        discard(_announcedItem);
        return false;
    }
    GE_GameData::setArmourNotified(armour->armourName, true);
    createArmourUnlockPopup(hero, armour, true, handlerOf(this, &LevelSelect::GoToArmourUnlock),
                            handlerOf(this, &LevelSelect::CloseArmourUnlockPopup));
    return true;
}

bool LevelSelect::CreateSkillUnlockPopup(ENUM_HeroClass inHeroClass) {
    const GE_GameData::Hero hero = GE_GameData::getHerobyClass(inHeroClass);
    // Checked before the discard, so that a failure leaves the item of a weapon popup in place.
    if (!hero) return false;
    discard(_announcedItem);
    GE_GameData::setSkillNotified(inHeroClass, true);
    createSkillUnlockPopup(hero, true, handlerOf(this, &LevelSelect::GoToSkillUnlock),
                           handlerOf(this, &LevelSelect::CloseSkillUnlockPopup));
    return true;
}

void LevelSelect::GoToWeaponUnlock(const QVUIInteraction& interaction) {
    followNotice(interaction, UI_Screen_ManageTeam::weaponNotice);
}
void LevelSelect::GoToArmourUnlock(const QVUIInteraction& interaction) {
    followNotice(interaction, UI_Screen_ManageTeam::armourNotice);
}
void LevelSelect::GoToSkillUnlock(const QVUIInteraction& interaction) {
    followNotice(interaction, UI_Screen_ManageTeam::skillNotice);
}

void LevelSelect::CloseWeaponUnlockPopup(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    discard(_announcedItem);
    if (!announceNext(_weaponUnlockRegister, *this, &LevelSelect::CreateWeaponUnlockPopup))
        closeUnlockPopup(interaction);
}

void LevelSelect::CloseArmourUnlockPopup(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    discard(_announcedItem);
    if (!announceNext(_armourUnlockRegister, *this, &LevelSelect::CreateArmourUnlockPopup))
        closeUnlockPopup(interaction);
}

void LevelSelect::CloseSkillUnlockPopup(const QVUIInteraction& interaction) {
    // Nothing is discarded here, as a skill popup has no item of its own and
    // CreateSkillUnlockPopup has already cleared an older one.
    if (interaction.isUp() && !announceNext(_skillUnlockRegister, *this, &LevelSelect::CreateSkillUnlockPopup))
        closeUnlockPopup(interaction);
}

// Closes the open popup through its own close handler, so that the next entry of the same queue
// follows. The cell found on the box, which must exist, tells which kind it is. A release is made
// up because the handlers ignore any interaction that is not `isUp()`.
void LevelSelect::declineAnnouncement() {
    const SceneObject& popup = _newUnlockBox->object();
    const QVUIInteraction release = QVUIInteraction::release();
    if (popup.get<UIO_UnlockWeaponCell>()) return CloseWeaponUnlockPopup(release);
    if (popup.get<UIO_UnlockArmourCell>()) return CloseArmourUnlockPopup(release);
    if (popup.get<UIO_UnlockSkillCell>()) return CloseSkillUnlockPopup(release);
    if (popup.get<UIO_UnlockReviveCell>()) return closeFreeRevivePopup(release);
    closeUnlockPopup(release);
}
