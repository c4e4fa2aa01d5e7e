#pragma once
#include "heroes/skill_catalogue.hpp"

/// Each table is defined beside the skills that it lists, whose classes nothing else names.
namespace skill_tables {

extern const std::span<const AbilityKind> engineerAbilities, assaultAbilities, reconAbilities, rocketeerAbilities,
    saboteurAbilities, bombardierAbilities, scientistAbilities;
extern const std::span<const PassiveKind> engineerPassives, assaultPassives, reconPassives, rocketeerPassives,
    saboteurPassives, bombardierPassives, scientistPassives;

}  // namespace skill_tables

template <class Ability>
constexpr AbilityKind ability(std::string_view key) {
    return {key, []() -> std::shared_ptr<GE_BaseActiveAbility> { return std::make_shared<Ability>(); }};
}

template <class Passive>
constexpr PassiveKind passive(std::string_view key) {
    return {key, []() -> std::shared_ptr<GE_BasePassiveSkill> { return std::make_shared<Passive>(); }};
}
