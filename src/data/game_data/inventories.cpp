/*
 * Creates weapons and armour and keeps those that are owned in one inventory each. A class and a
 * tier choose a prefab name, and weapons may also roll bonuses. A newly created item has no place
 * in an inventory until it is added, which is also when it gets its id. Adding, purging and
 * clearing change memory alone; the save and wipe calls change what is stored.
 */
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/game_data/inventory.hpp"
#include "engine/core/random.hpp"
#include "framework/tools.hpp"

namespace {

using Weapon = GE_GameData::Weapon;
using Armour = GE_GameData::Armour;

Inventory<GE_HeroWeapon> _wpnInventory("weapon", "wpnInventory");
Inventory<GE_HeroArmour> _armourInventory("armour", "armourInventory");

/// A bonus's id is its place here.
constexpr std::array _weaponBonusIDs{"dmg",           "range", "crit",    "reload",   "movement", "chanceSlow",
                                     "chanceCripple", "rof",   "magSize", "airBonus", "aoe",      "xp"};
constexpr int mostBonuses = 5;

ENUM_weaponClass randomWeaponClass() {
    using enum ENUM_weaponClass;
    return QVTools::getRandomElementFromList(std::array{machineGun, heavy, mortar, pistol, rocketLauncher, sniper});
}

const std::string& prefabOfTier(const GE_GameData::Names& sequence, int tier) {
    // Tiers count from 1 and are clamped to the sequence. With three prefabs, tier 0 gives the
    // first and tier 9 the third. The sequence must not be empty, or the clamp would have its
    // bounds reversed; the callers check this.
    return sequence[std::clamp(tier, 1, static_cast<int>(sequence.size())) - 1];
}

/// The product of five draws, so nearly always none.
void rollBonuses(GE_HeroWeapon& weapon) {
    float luck = 1.f;
    for (int draw = 0; draw < mostBonuses; ++draw) luck *= engine::random().value();
    // Five draws of 0.9 multiply to about 0.59, times five is 2.95, cut to two bonuses. A product
    // below 0.2 gives none. The picks are independent, so the same bonus can come up twice.
    for (int count = engine::truncToInt(luck * static_cast<float>(mostBonuses)); count > 0; --count)
        weapon.addBonusEffect(MathLib::randomIntFromArray(_weaponBonusIDs), 1);
}

template <class Item>
void issue(const std::shared_ptr<Item>& item, Inventory<Item>& inventory, const std::string& heroName,
           int& equippedID) {
    // Keeps the first word of the name. Without a space, find gives npos and the whole name is
    // taken.
    item->owner = heroName.substr(0, heroName.find(' '));
    // Comes before the id is read, because adding sets it. If an item of the same prefab is
    // already held, the hero is pointed at that one's id.
    inventory.add(item);
    equippedID = item->uniqueID;
    inventory.save();
}

}  // namespace

Weapon GE_GameData::createHeroWeapon(int tier, ENUM_weaponClass inClass) {
    auto weapon = std::make_shared<GE_HeroWeapon>();
    // Resolved before the sequence is looked up, so the weapon carries a concrete class rather
    // than random.
    weapon->weaponClass = inClass == ENUM_weaponClass::random ? randomWeaponClass() : inClass;
    const Names& sequence = weaponSequence(weapon->weaponClass);
    // An empty sequence means the class has no prefabs to choose from, and the caller gets null.
    if (sequence.empty()) {
        engine::log::error("bad wpn class");
        return nullptr;
    }
    weapon->prefabName = prefabOfTier(sequence, tier);
    rollBonuses(*weapon);
    return weapon;
}

Armour GE_GameData::createHeroArmour(int tier, ENUM_armourClass inClass) {
    const Names& sequence = armourSequence(inClass);
    if (sequence.empty()) {
        engine::log::error("bad armour class");
        return nullptr;
    }
    auto armour = std::make_shared<GE_HeroArmour>();
    armour->armourClass = inClass;
    armour->prefabName = prefabOfTier(sequence, tier);
    return armour;
}

Weapon GE_GameData::createDefaultWeaponByClass(ENUM_HeroClass inClass) {
    const auto weaponClass = weaponClassOf(inClass);
    // Null for a hero class without a weapon class, so callers must check the result.
    return weaponClass ? createHeroWeapon(defaultGearIndex, *weaponClass) : nullptr;
}

Armour GE_GameData::createDefaultArmourByClass(ENUM_HeroClass inClass) {
    const auto armourClass = armourClassOf(inClass);
    return armourClass ? createHeroArmour(defaultGearIndex, *armourClass) : nullptr;
}

Weapon GE_GameData::createDefaultWeaponForHero(GE_HeroDataFile& inHeroData, bool saveData) {
    Weapon weapon = createDefaultWeaponByClass(inHeroData.heroClass);
    // Without saveData the weapon is just returned: neither the inventory nor the hero changes.
    // With it the inventory is saved, but the hero's new equippedWpnID is set in memory and still
    // needs dataSave_heroTeam.
    if (weapon && saveData) issue(weapon, _wpnInventory, inHeroData.heroName, inHeroData.equippedWpnID);
    return weapon;
}

Armour GE_GameData::createDefaultArmourForHero(GE_HeroDataFile& inHeroData) {
    Armour armour = createDefaultArmourByClass(inHeroData.heroClass);
    // Unlike the weapon version, this always issues the armour it manages to create.
    if (armour) issue(armour, _armourInventory, inHeroData.heroName, inHeroData.equippedArmourID);
    return armour;
}

Armour GE_GameData::createEarlybirdArmourByClass(const GE_HeroDataFile&, ENUM_HeroClass inClass) {
    return createDefaultArmourByClass(inClass);
}

void GE_GameData::addWeaponToInventory(const Weapon& wpn) {
    _wpnInventory.add(wpn);
}
void GE_GameData::addArmourToInventory(const Armour& armour) {
    _armourInventory.add(armour);
}

Weapon GE_GameData::getWeaponByPrefabName(std::string_view inWeaponName) {
    return _wpnInventory.byPrefabName(inWeaponName);
}
Armour GE_GameData::getArmourByPrefabName(std::string_view inArmourName) {
    return _armourInventory.byPrefabName(inArmourName);
}
Weapon GE_GameData::getWeaponByID(int inID) {
    return _wpnInventory.byID(inID);
}
Armour GE_GameData::getArmourByID(int inID) {
    return _armourInventory.byID(inID);
}
const engine::OrderedMap<int, Weapon>& GE_GameData::getWeaponInventory() {
    return _wpnInventory.items();
}
const engine::OrderedMap<int, Armour>& GE_GameData::getArmourInventory() {
    return _armourInventory.items();
}

void GE_GameData::purgeMissingWeapon(int inID) {
    const Weapon weapon = getWeaponByID(inID);
    // Removes the weapon if its prefab no longer exists; an unknown id does nothing. The stored
    // text keeps it until the next save.
    if (weapon && !BRAXOAssets::instance->checkWeaponExists(weapon->prefabName)) _wpnInventory.purge(*weapon);
}

void GE_GameData::purgeMissingArmour(int inID) {
    const Armour armour = getArmourByID(inID);
    if (armour && !BRAXOAssets::instance->checkArmourExists(armour->prefabName)) _armourInventory.purge(*armour);
}

void GE_GameData::wipeWpnInventory() {
    // The items stay in memory, so a later save would write them back.
    _wpnInventory.wipeStored();
}
void GE_GameData::wipeArmourToInventory() {
    _armourInventory.wipeStored();
}
void GE_GameData::dataSave_wpnInventory() {
    _wpnInventory.save();
}
void GE_GameData::dataSave_armourInventory() {
    _armourInventory.save();
}
void GE_GameData::dataLoad_wpnInventory() {
    _wpnInventory.load();
}
void GE_GameData::dataLoad_armourInventory() {
    _armourInventory.load();
}

// Empties memory and restarts the ids at 0, leaving the stored texts for a later load.
void GE_GameData::clearInventories() {
    _wpnInventory.clear();
    _armourInventory.clear();
}
