/*
 * Keeps the hero team and the squad slots that point into it. Heroes are held by team index, and a
 * slot holds such an index or -1 when empty. addHeroToTeam hands out the index and may fill a
 * slot, while saving and loading copy both to and from local storage. Callers number the slots
 * from 1, whereas the array starts at 0.
 */
#include <algorithm>

#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "framework/local_storage.hpp"
#include "framework/tools.hpp"

namespace {

using Hero = GE_GameData::Hero;

constexpr int nobody = -1;

GE_GameData::HeroTeam _heroTeam;
// Each entry is spelled out because one left out would start as 0, which is a real team index.
std::array<int, GE_GameData::squadSize> _activeHeroSlots{nobody, nobody, nobody};

std::string heroKey(int teamIndex) {
    return fmt::format("heroTeam_slot{}", teamIndex);
}

std::string squadKey(int slot) {
    return fmt::format("activeSlot{}", slot);
}

// Goes through the team in the map's order, so when several heroes match, the first is returned.
Hero firstHeroWho(const auto& matches) {
    for (const auto& [index, hero] : _heroTeam)
        if (matches(*hero)) return hero;
    return nullptr;
}

/// The member one step on or back, round the ends. A stranger stands just outside the end that he steps to.
Hero neighbourOf(const Hero& member, int step) {
    // The team must not be empty, as its size is the divisor; both callers check this.
    const int size = _heroTeam.size();
    const auto found = std::ranges::find(_heroTeam, member, &GE_GameData::HeroTeam::Entry::second);
    const int place = found != _heroTeam.end() ? static_cast<int>(found - _heroTeam.begin()) : step > 0 ? -1 : size;
    // Adding the size keeps the sum from going negative. In a team of four, stepping back from
    // place 0 gives (0 - 1 + 4) % 4 = 3. A stranger stepping on starts at -1 and reaches 0; one
    // stepping back starts at 4 and reaches 3.
    return (_heroTeam.begin() + (place + step + size) % size)->second;
}

void emptySlotIfDoubled(int slot, std::string_view otherSlots) {
    int& index = _activeHeroSlots[slot - 1];
    // Empty slots may repeat, so they are passed over. The count includes this slot itself, so 1
    // means that no other slot holds the same hero.
    if (index < 0 || std::ranges::count(_activeHeroSlots, index) == 1) return;
    engine::log::warning("_activeHeroSlot{0} & ({1}) have the samme hero index > _activeHeroSlot{0}: {2}", slot,
                         otherSlots, index);
    index = nobody;
    QVLocalStorage::setInt(squadKey(slot), nobody);
}

ENUM_weaponClass testingWeaponOf(ENUM_HeroClass heroClass) {
    using enum ENUM_HeroClass;
    const bool carriesOwn = heroClass == assault || heroClass == bombardier || heroClass == rocketeer;
    // The dereference relies on weaponClassOf having a value for the three classes named above.
    return carriesOwn ? *weaponClassOf(heroClass) : ENUM_weaponClass::machineGun;
}

}  // namespace

// The hero belongs to no team yet; addHeroToTeam gives him his index. Names generated here may
// repeat, since unique picking is turned off.
Hero GE_GameData::createNewHero(ENUM_HeroClass inClass, std::string_view nameOverride) {
    auto hero = std::make_shared<GE_HeroDataFile>();
    hero->addSkillBySkillName(GetFirstAbilityName(inClass), 0);
    hero->heroName = nameOverride.empty() ? generateHeroName(inClass, false) : std::string(nameOverride);
    hero->heroClass = inClass;
    return hero;
}

Hero GE_GameData::createRandomHero() {
    using enum ENUM_HeroClass;
    return createNewHero(QVTools::getRandomElementFromList(
        std::array{assault, bombardier, engineer, recon, rocketeer, saboteur, scientist}));
}

void GE_GameData::setFullTestingData() {
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        const Hero hero = createNewHero(heroClass);
        const Weapon weapon = createHeroWeapon(defaultGearIndex, testingWeaponOf(heroClass));
        // Must come before the id is read, because the inventory assigns it. Heroes whose weapons
        // share a prefab receive the same id, so several machineGun classes end up with one stored
        // weapon.
        addWeaponToInventory(weapon);
        hero->equippedWpnID = weapon->uniqueID;
        hero->xp = 10'000;
        addHeroToTeam(hero);
    }
    dataSave_wpnInventory();
    dataSave_heroTeam();
    setTechLevel(100, false);
}

// Takes the lowest free index: with 0, 1 and 3 taken, the hero gets 2. A full team leaves both the
// hero and the team unchanged.
void GE_GameData::addHeroToTeam(const Hero& inHero) {
    int index = 0;
    while (_heroTeam.contains(index)) ++index;
    if (index >= maxTeamSize)
        return engine::log::error("could not assign a valid team index to new hero - all slots appear taken");

    inHero->teamIndex = index;
    _heroTeam.insert(index, inHero);
    const auto freeSlot = std::ranges::find_if(_activeHeroSlots, [](int occupant) { return occupant < 0; });
    // A slot can already name this index, because setActiveHeroSlot accepts any number and loading
    // clears the team but not the slots. Filling another would put the hero in the squad twice.
    if (freeSlot != _activeHeroSlots.end() && !getTeamIndexAlreadyInUse(index)) *freeSlot = index;
}

const GE_GameData::HeroTeam& GE_GameData::getHeroTeam() {
    return _heroTeam;
}

Hero GE_GameData::getHeroByTeamIndex(int inIndex) {
    const Hero* hero = _heroTeam.find(inIndex);
    return hero ? *hero : nullptr;
}

Hero GE_GameData::getHerobyClass(ENUM_HeroClass inClass) {
    return firstHeroWho([&](const GE_HeroDataFile& hero) { return hero.heroClass == inClass; });
}

Hero GE_GameData::getHeroByName(std::string_view inName) {
    // Names are not kept unique, so this is the first hero who bears it.
    Hero named = firstHeroWho([&](const GE_HeroDataFile& hero) { return hero.heroName == inName; });
    if (!named) engine::log::warning("no hero by the name of {}", inName);
    return named;
}

int GE_GameData::getNumHeroesAlive() {
    return static_cast<int>(
        std::ranges::count_if(_heroTeam, [](const auto& entry) { return !entry.second->IsDead(); }));
}

Hero GE_GameData::getPrevTeamMember(const Hero& currentMember) {
    if (!_heroTeam.empty()) return neighbourOf(currentMember, -1);
    engine::log::error("getPrevTeamMember() > returning null");
    return nullptr;
}

Hero GE_GameData::getNextTeamMember(const Hero& currentMember) {
    if (!_heroTeam.empty()) return neighbourOf(currentMember, 1);
    engine::log::error("getNextTeamMember() > returning null");
    return nullptr;
}

int GE_GameData::getActiveHeroSlot(int slot) {
    return slot >= 1 && slot <= squadSize ? _activeHeroSlots[slot - 1] : nobody;
}

void GE_GameData::setActiveHeroSlot(int slot, int inHeroIndex) {
    if (slot >= 1 && slot <= squadSize) _activeHeroSlots[slot - 1] = inHeroIndex;
}

bool GE_GameData::getTeamIndexAlreadyInUse(int inIndex) {
    return std::ranges::count(_activeHeroSlots, inIndex) > 0;
}

void GE_GameData::dataSave_heroTeam() {
    // addHeroToTeam keeps teamIndex equal to the map's key. Keys of indices not in the team are
    // left as they are; wipeHeroTeam is what empties them.
    for (const auto& [index, hero] : _heroTeam) QVLocalStorage::setString(heroKey(hero->teamIndex), hero->serialize());
    for (int slot = 1; slot <= squadSize; ++slot) QVLocalStorage::setInt(squadKey(slot), getActiveHeroSlot(slot));
}

void GE_GameData::dataLoad_heroTeam() {
    _heroTeam.clear();
    for (int index = 0; index < maxTeamSize; ++index) {
        const std::string stored = QVLocalStorage::getString(heroKey(index));
        if (stored.empty()) continue;
        const auto hero = std::make_shared<GE_HeroDataFile>();
        hero->deserializeData(stored);
        // The hero gets the lowest free index, which replaces any index in his stored data. This
        // may also fill squad slots, but the stored slots overwrite them below.
        addHeroToTeam(hero);
    }
    // Must follow the heroes, or addHeroToTeam could change the restored slots. With nothing
    // stored, all three slots read 0; the two checks below then empty slots 2 and 3, and slot 1
    // keeps the hero.
    for (int slot = 1; slot <= squadSize; ++slot) setActiveHeroSlot(slot, QVLocalStorage::getInt(squadKey(slot), 0));
    emptySlotIfDoubled(2, "1 or 3");
    emptySlotIfDoubled(3, "1 or 2");
}

void GE_GameData::wipeHeroTeam() {
    // Empties the stored heroes and leaves the team in memory alone. Loading skips empty texts.
    for (int index = 0; index < maxTeamSize; ++index) QVLocalStorage::setString(heroKey(index), "");
}

void GE_GameData::clearHeroTeam() {
    _heroTeam.clear();
    // Slots go with the team, since their indices would otherwise point at heroes who are gone.
    _activeHeroSlots.fill(nobody);
}
