#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "data/game_const.hpp"

class GE_BaseActiveAbility;
class GE_BasePassiveSkill;

/// A skill that can be made by its key. The keys are stored in saved games and must not change.
template <class Skill>
struct SkillKind {
    std::string_view key;
    std::shared_ptr<Skill> (*make)();
};
using AbilityKind = SkillKind<GE_BaseActiveAbility>;
using PassiveKind = SkillKind<GE_BasePassiveSkill>;

/// In the order in which the shop lists them; empty for a value that is no real class.
std::span<const AbilityKind> abilitiesOf(ENUM_HeroClass heroClass);
std::span<const PassiveKind> passivesOf(ENUM_HeroClass heroClass);
std::span<const PassiveKind> sharedPassives();

/// Complete skills that no class is offered.
std::span<const AbilityKind> unlistedAbilities();
std::span<const PassiveKind> unlistedPassives();
