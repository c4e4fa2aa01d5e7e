/*
 * Turns a skill's key, offer and numbers into the display name, icon name and texts that the menus
 * show.
 */
#include "heroes/skill.hpp"

#include <fmt/format.h>

#include <cctype>

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "framework/tools.hpp"
#include "heroes/skill_values.hpp"

std::string GE_HeroSkill::getDisplayName() const {
    return QVTools::ToUpperFromCamelCase(skillName);
}

std::string GE_HeroSkill::skillIconOf(std::string_view key) {
    std::string name(key);
    // "flameVest" becomes "FlameVest". An empty key has no front() to read, and toupper is
    // undefined for a negative char, hence the check and the cast.
    if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return names::spriteStart("gSkillIcon") + name;
}

std::string GE_HeroSkill::getSkillDescription() const {
    constexpr std::string_view company = "DOVAVODU";
    std::string text(_offer.description);
    // Only the first mention gets the sign, and the stored description stays as it was because a
    // copy is edited.
    if (const auto start = text.find(company); start != std::string::npos) {
        text.insert(start + company.size(), GE_GameData::TM);
    }
    return text;
}

GE_HeroSkill::StatLines GE_HeroSkill::statLines(float) const {
    // Two blank lines, which is not the same as the nullopt of a skill without numbers.
    return listOf("", "");
}

std::string statLine(std::string_view pattern, float value) {
    // The number becomes text first, so a pattern needs no more than "{}": 15.000001 prints as 15.
    // The pattern is known only at run time, which fmt::runtime has to declare.
    return fmt::format(fmt::runtime(pattern), fmt::format("{:.6g}", value));
}
