/*
 * Picks the ability and passive tables that belong to a hero class. The spans returned refer to
 * the constant tables defined beside the skills, so nothing is copied.
 */
#include "heroes/skill_catalogue.hpp"

#include "heroes/skill_tables.hpp"

// A new class needs a case here and another in passivesOf. Without one it falls to the default and
// quietly has no skills of that sort.
std::span<const AbilityKind> abilitiesOf(ENUM_HeroClass heroClass) {
    switch (heroClass) {
    case ENUM_HeroClass::engineer: return skill_tables::engineerAbilities;
    case ENUM_HeroClass::assault: return skill_tables::assaultAbilities;
    case ENUM_HeroClass::recon: return skill_tables::reconAbilities;
    case ENUM_HeroClass::rocketeer: return skill_tables::rocketeerAbilities;
    case ENUM_HeroClass::saboteur: return skill_tables::saboteurAbilities;
    case ENUM_HeroClass::bombardier: return skill_tables::bombardierAbilities;
    case ENUM_HeroClass::scientist: return skill_tables::scientistAbilities;
    // An empty span lets a caller loop over the result without checking the class first.
    default: return {};
    }
}

// Covers the class's own passives alone; the ones open to everybody come from sharedPassives().
std::span<const PassiveKind> passivesOf(ENUM_HeroClass heroClass) {
    switch (heroClass) {
    case ENUM_HeroClass::engineer: return skill_tables::engineerPassives;
    case ENUM_HeroClass::assault: return skill_tables::assaultPassives;
    case ENUM_HeroClass::recon: return skill_tables::reconPassives;
    case ENUM_HeroClass::rocketeer: return skill_tables::rocketeerPassives;
    case ENUM_HeroClass::saboteur: return skill_tables::saboteurPassives;
    case ENUM_HeroClass::bombardier: return skill_tables::bombardierPassives;
    case ENUM_HeroClass::scientist: return skill_tables::scientistPassives;
    default: return {};
    }
}
