/*
 * Turns ability and skill names into new objects and serves the texts of each hero class. A name
 * is looked up in one table of kinds after another, and the first match is made and labelled with
 * its key. The class texts are read once by loadClassTexts and then indexed by the number of the
 * class, so until that call they are empty.
 */
#include "data/game_data.hpp"
#include "data/game_data/text_resources.hpp"
#include "engine/core/log.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/passive_skill.hpp"

namespace {

struct ClassTexts {
    std::string description;
    std::string note;
};

// Both are in the order of the classes.
std::array<ClassTexts, allHeroClasses.size()> classTexts;
// Indexed by the class number, so a change in the order of the classes must be made here too.
constexpr std::array firstAbilities{"ultratower", "shockWave", "markEnemy", "jetpack", "landmine", "firebomb", "clone"};

template <class Skill>
std::shared_ptr<Skill> createFrom(std::span<const SkillKind<Skill>> kinds, std::string_view key) {
    const auto kind = std::ranges::find(kinds, key, &SkillKind<Skill>::key);
    // A null result lets the callers go on to the next table.
    if (kind == kinds.end()) return nullptr;
    std::shared_ptr<Skill> skill = kind->make();
    skill->skillName = key;
    return skill;
}

}  // namespace

std::shared_ptr<GE_BaseActiveAbility> GE_GameData::getActiveAbilityByName(std::string_view inName, bool inReportFail) {
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        if (auto ability = createFrom(abilitiesOf(heroClass), inName)) return ability;
    if (inReportFail) engine::log::error("no active ability named: {}", inName);
    return nullptr;
}

std::shared_ptr<GE_BasePassiveSkill> GE_GameData::getPassiveSkillByName(std::string_view inName, bool inReportFail) {
    // Shared skills are searched first, so a shared key wins over the same key in a class.
    if (auto skill = createFrom(sharedPassives(), inName)) return skill;
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        if (auto skill = createFrom(passivesOf(heroClass), inName)) return skill;
    if (inReportFail) engine::log::error("no passive skill named: {}", inName);
    return nullptr;
}

std::string GE_GameData::GetFirstAbilityName(ENUM_HeroClass inClass) {
    return isRealHeroClass(inClass) ? firstAbilities[static_cast<int>(inClass)] : "";
}

bool GE_GameData::loadClassTexts() {
    pugi::xml_document document;
    if (!text_resources::readXml(document, "text/classes")) return false;
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        const std::string name(heroClassName(heroClass));
        // A class without an element yields a null node, whose child values are empty strings. The
        // load still succeeds and that class simply has no texts.
        const pugi::xml_node element = document.document_element().find_child_by_attribute("name", name.c_str());
        classTexts[static_cast<int>(heroClass)] = {element.child_value("description"), element.child_value("note")};
    }
    return true;
}

std::string GE_GameData::getClassDescription(ENUM_HeroClass inClass) {
    if (!isRealHeroClass(inClass)) return {};
    // The name is filled in on each call, so the stored description keeps its original form.
    return text_resources::withCompanyName(classTexts[static_cast<int>(inClass)].description);
}

std::string GE_GameData::getClassEncyclopediaExtra(ENUM_HeroClass inClass) {
    return isRealHeroClass(inClass) ? classTexts[static_cast<int>(inClass)].note : std::string();
}
