/*
 * Keeps the rules of one hero's record: death and revival by the clock, level from XP, health,
 * equipment and skills. Everything about levels is worked out from xp through
 * GE_GameData::xpLookupTable, with heroLevel as a cache beside it. Skills sit in skillRanks as
 * shared objects, and the two equipped slots hold only their keys, which are resolved again at
 * each request. Skill names are looked up in GE_GameData, passive skills first and active
 * abilities second.
 */
#include "data/hero_record.hpp"

#include <algorithm>

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "framework/local_storage.hpp"
#include "framework/tools.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/passive_skill.hpp"
#include "services/achievements.hpp"

namespace {

using Skill = std::shared_ptr<GE_HeroSkill>;

constexpr std::chrono::minutes reviveDelay{45};
/// In the order of the classes.
constexpr std::array baseHealth{1500.f, 2100.f, 1000.f, 1200.f, 1100.f, 1750.f, 650.f};
constexpr const char* notFound = "not found";

float healthFactor(Difficulty difficulty) {
    return difficulty == Difficulty::Easy ? 1.5f : difficulty == Difficulty::Normal ? 1.25f : 1.f;
}

// Null when the name belongs to neither kind; addSkillBySkillName and isRegistered both rely on
// that.
Skill createSkill(std::string_view key) {
    if (Skill passive = GE_GameData::getPassiveSkillByName(key, false)) return passive;
    return GE_GameData::getActiveAbilityByName(key, false);
}

}  // namespace

void GE_HeroDataFile::KillHero(bool diedDuringMisison) {
    if (TimesDied < std::numeric_limits<int>::max()) ++TimesDied;
    timeOfRevive = engine::clock::now() + reviveDelay;
    diedDuringMission = diedDuringMisison;
}

// A revive time three hours ahead, left by a clock set back, is pulled in to 45 minutes and
// stored, so the countdown then runs on from there.
std::chrono::milliseconds GE_HeroDataFile::TimeTillRevived() const {
    const engine::DateTime now = engine::clock::now();
    // The latest moment marks a record that was cut short, whose hero stays dead for good.
    if (timeOfRevive != calendar::latest && timeOfRevive > now + reviveDelay) timeOfRevive = now + reviveDelay;
    return std::chrono::duration_cast<std::chrono::milliseconds>(timeOfRevive - now);
}

void GE_HeroDataFile::ReviveHero() {
    timeOfRevive = engine::clock::now();
    diedDuringMission = false;
}

float GE_HeroDataFile::GetReviveDelay() {
    return std::chrono::duration<float, std::chrono::hours::period>(reviveDelay).count();
}

// Built as a fresh record and moved over this one, so XP, skills, equipment and the level cache
// all fall back to their initial values. The death count starts at 1, the lowest value that
// loading accepts too.
void GE_HeroDataFile::resetHero() {
    GE_HeroDataFile recruit;
    recruit.heroName = heroName;
    recruit.heroClass = heroClass;
    recruit.teamIndex = teamIndex;
    recruit.TimesDied = 1;
    *this = std::move(recruit);
}

// Entry `level` of the table is the XP at which that level ends, so reaching it exactly already
// gives the next level. The last entry read is maxLevel - 1, and XP below the first threshold
// gives level 1.
int GE_HeroDataFile::getLevelFromXp(int inXP) {
    int level = 1;
    while (level < maxLevel && inXP >= GE_GameData::xpLookupTable[level]) ++level;
    return level;
}

int GE_HeroDataFile::getXpFromLevel(int inLevel) {
    return inLevel >= 1 && inLevel < maxLevel ? GE_GameData::xpLookupTable[inLevel] : -1;
}

// The cache is worked out only while it is 0 or less; giveXP renews it after adding XP.
int GE_HeroDataFile::HeroLevel() const {
    if (heroLevel <= 0) heroLevel = getHeroLevel();
    return heroLevel;
}

void GE_HeroDataFile::giveXP(int inXP) {
    // Added in 64 bits, so that a sum above the int range is capped instead of overflowing.
    // Negative amounts count as 0, so XP is never lost here.
    const std::int64_t total = std::int64_t{std::max(xp, 0)} + std::max(inXP, 0);
    xp = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    heroLevel = getHeroLevel();
}

float GE_HeroDataFile::calculateProgressToNextLevel() const {
    const int level = getHeroLevel();
    // The last level has no upper threshold to measure against.
    if (level == maxLevel) return 0.f;
    const int from = GE_GameData::xpLookupTable[level - 1];
    const int to = GE_GameData::xpLookupTable[level];
    const float progress = static_cast<float>(xp - from) / static_cast<float>(to - from);
    engine::log::info(
        "calculateProgressToNextLevel() > progressP: {} xpRequiredForCurrentLevel: {} xpRequiredForNextLevel: {} xp: "
        "{}",
        progress, from, to, xp);
    return progress;
}

// Level 5 grants 3 * 5 - 2 = 13 points; a skill of cost 2 at rank 3 takes 6 and leaves 7. Skills
// that are no longer registered cost nothing. The floor of 0 also covers an unfilled level of -1,
// which would grant -5.
int GE_HeroDataFile::getNumUnspentSkillPointsByLevel(int level) const {
    int spent = 0;
    for (const auto& [key, skill] : skillRanks)
        if (isRegistered(*skill)) spent += skill->getSkillCost(heroClass) * skill->skillRank;
    return std::max(0, getTotalSkillPointsByLevel(level) - spent);
}

bool GE_HeroDataFile::isRegistered(const GE_HeroSkill& skill) {
    return createSkill(skill.skillName) != nullptr;
}

// The class value is the index into baseHealth, so a new class needs its entry there. The fraction
// is cut off: 650 on Normal is 812.5 and gives 812.
int GE_HeroDataFile::getHeroHealth() const {
    if (!isRealHeroClass(heroClass)) return 0;
    return engine::truncToInt(baseHealth[static_cast<int>(heroClass)] * healthFactor(QVLocalStorage::Difficulty()));
}

std::string GE_HeroDataFile::portraitSpriteOf(ENUM_HeroClass heroClass) {
    return names::spriteStart("gHeroPortrait") + QVTools::ToCapitalCase(heroClassName(heroClass));
}

std::string GE_HeroDataFile::getPortraitSprite() const {
    if (isRealHeroClass(heroClass)) return portraitSpriteOf(heroClass);
    engine::log::error("getPortraitSprite() > invalid class");
    return names::sprite("gHeroPortraitLight");
}

std::string GE_HeroDataFile::getDefaultArmourPrefabName() const {
    return std::string(isRealHeroClass(heroClass) ? heroClassName(heroClass) : notFound);
}

// A value that is no real class yields an empty optional, which equals no weapon class.
bool GE_HeroDataFile::checkWeaponClassCompatible(ENUM_weaponClass inClass) const {
    return weaponClassOf(heroClass) == inClass;
}

std::string GE_HeroDataFile::getWeaponPrefabName() const {
    if (const auto weapon = GE_GameData::getWeaponByID(equippedWpnID)) return weapon->prefabName;
    engine::log::error("hero has no equipped weapon > equippedWpnID: {}", equippedWpnID);
    return notFound;
}

std::string GE_HeroDataFile::getArmourPrefabName() const {
    // -1 stands for the default armour of the class, so it must be caught before the inventory is
    // searched.
    if (equippedArmourID == -1 && isRealHeroClass(heroClass)) return getDefaultArmourPrefabName();
    if (const auto armour = GE_GameData::getArmourByID(equippedArmourID)) return armour->prefabName;
    engine::log::warning("hero has no equipped armour > equippedArmourID: {}", equippedArmourID);
    return notFound;
}

// An empty key is simply an empty slot and is not logged. A passive skill under the key fails the
// cast and gives null.
std::shared_ptr<GE_BaseActiveAbility> GE_HeroDataFile::equippedAbility(const std::string& key) const {
    if (key.empty()) return nullptr;
    const Skill* skill = skillRanks.find(key);
    if (!skill) {
        engine::log::error("equipped ability has a set value: {} but it's not in the hero's skills dictionary", key);
        return nullptr;
    }
    auto ability = std::dynamic_pointer_cast<GE_BaseActiveAbility>(*skill);
    if (!ability) engine::log::error("equipped ability exists in dictionary but couldn't cast as GE_BaseActiveAbility");
    return ability;
}

// For a known skill `inRank` is ignored. An unknown name changes nothing, yet still returns 1.
int GE_HeroDataFile::addSkillBySkillName(std::string_view inName, int inRank) {
    const Skill* known = skillRanks.find(inName);
    const Skill skill = known ? *known : createSkill(inName);
    if (!skill) {
        engine::log::error("couldn't find skill or ability named: {}", inName);
        return 1;
    }
    if (known) {
        // The rank may step one past the maximum here; the cap further down brings it back.
        if (++skill->skillRank >= skill->getMaxRank()) AchievementManager::AchievementMaxOutSkill();
    } else {
        skill->skillRank = std::max(inRank, 1);
        skillRanks.insert(skill->skillName, skill);
    }
    if (skill->getIsActive()) equipInFreeSlot(inName);
    // Also caps a new skill: asked for at rank 7 with a maximum of 5, it ends at 5.
    skill->skillRank = std::min(skill->skillRank, skill->getMaxRank());
    return skill->skillRank;
}

// With both slots taken the ability is learned but not equipped.
void GE_HeroDataFile::equipInFreeSlot(std::string_view key) {
    if (equippedAbilityID_A == key || equippedAbilityID_B == key) return;
    if (equippedAbilityID_A.empty()) {
        equippedAbilityID_A = key;
    } else if (equippedAbilityID_B.empty()) {
        equippedAbilityID_B = key;
    }
}
