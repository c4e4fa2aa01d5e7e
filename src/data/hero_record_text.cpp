// A hero is stored as one line of fields with '@' between them. The skills are "key#rank", with '*' between them.
#include <fmt/format.h>

#include "data/hero_record.hpp"
#include "data/stored_enum.hpp"
#include "engine/core/log.hpp"
#include "heroes/skill.hpp"

namespace {

namespace field {
// The order is the stored format: each name is the index of its field after splitting, and
// serialize() must write them in the same order. `unused` keeps the place of the fixed filler
// text, so the later indices hold.
enum : std::size_t {
    teamIndex,
    name,
    heroClass,
    unused,
    reviveTime,
    xp,
    weapon,
    armour,
    abilityA,
    abilityB,
    skills,
    deaths
};
}

std::string timeText(engine::DateTime moment) {
    const auto [year, month, day, hour, minute, second] = calendar::partsOf(moment);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

// An unreadable number costs only its own field; the rest of the record is still loaded.
int numberOr(std::string_view text, int fallback) {
    const std::optional<int> number = engine::parseInt(text);
    if (!number) engine::log::error("deserializeData() > not a number: {}", text);
    return number.value_or(fallback);
}

engine::DateTime reviveTimeIn(std::string_view text) {
    const std::optional<engine::DateTime> moment = calendar::parseDateTime(text, '-');
    // Written under other regional settings, say: the hero is simply alive.
    if (!moment) engine::log::info("deserializeData() > not a date and time: {}", text);
    return moment.value_or(calendar::earliest);
}

}  // namespace

std::string GE_HeroDataFile::serialize() const {
    // Skills whose names are no longer registered are left out, so they vanish from the record
    // with the next save.
    std::vector<std::string> skills;
    for (const auto& [key, skill] : skillRanks)
        if (isRegistered(*skill)) skills.push_back(fmt::format("{}#{}", skill->skillName, skill->skillRank));
    // A class without a name is written as its number, which parseStoredEnum can also take.
    const std::string_view className = heroClassName(heroClass);
    return fmt::format("{}@{}@{}@___UNUSED_DATA___@{}@{}@{}@{}@{}@{}@{}@{}", teamIndex, heroName,
                       className.empty() ? std::to_string(static_cast<int>(heroClass)) : std::string(className),
                       timeText(timeOfRevive), xp, equippedWpnID, equippedArmourID, equippedAbilityID_A,
                       equippedAbilityID_B, fmt::join(skills, "*"), TimesDied);
}

// Both checks come before the first assignment, so a corrupt text changes only what markCorrupt
// sets. An empty text leaves the record as it was.
void GE_HeroDataFile::deserializeData(std::string_view inData) {
    if (inData.empty()) return engine::log::info("deserializeData() > no hero data exists");
    const std::vector<std::string> fields = engine::split(inData, '@');
    // Ten fields, up to the second ability, are required; the skills and the death count may be
    // missing.
    if (fields.size() <= field::abilityB) return markCorrupt(inData);
    const auto storedClass = parseStoredEnum<ENUM_HeroClass>(fields[field::heroClass]);
    if (!storedClass || !isRealHeroClass(*storedClass)) return markCorrupt(inData);

    teamIndex = numberOr(fields[field::teamIndex], -1);
    heroName = fields[field::name];
    heroClass = *storedClass;
    timeOfRevive = reviveTimeIn(fields[field::reviveTime]);
    xp = numberOr(fields[field::xp], 0);
    equippedWpnID = numberOr(fields[field::weapon], -1);
    equippedArmourID = numberOr(fields[field::armour], -1);
    // The slots must be filled before the skills are read: addSkillBySkillName puts active
    // abilities into free slots and would otherwise override the player's choice.
    equippedAbilityID_A = fields[field::abilityA];
    equippedAbilityID_B = fields[field::abilityB];
    if (fields.size() > field::skills) readSkills(fields[field::skills]);
    // The menus show it as the number of the hero's present body, which is never 0.
    if (fields.size() > field::deaths) TimesDied = std::max(1, numberOr(fields[field::deaths], 1));
}

// "a#2*b#3" teaches a at rank 2 and b at rank 3, each capped at its maximum. An entry without a
// rank is skipped. A key that is already known is raised by one rank instead of being set, so the
// record should hold no skills beforehand.
void GE_HeroDataFile::readSkills(std::string_view list) {
    for (const std::string& entry : engine::split(list, '*'))
        if (const std::vector<std::string> parts = engine::split(entry, '#'); parts.size() >= 2)
            addSkillBySkillName(parts[0], numberOr(parts[1], 1));
}

// TimeTillRevived leaves exactly this latest moment out of its 45-minute limit; any other far time
// would be pulled in and the hero would revive.
void GE_HeroDataFile::markCorrupt(std::string_view text) {
    engine::log::error("deserializeData() > corrupt hero record: {}", text);
    heroName = "currupt hero";
    timeOfRevive = calendar::latest;
}
