/*
 * Turns rank into time for strikes, a summoned drone, cloaking and enemy marking. Every ability
 * here rests on the timed base, directly or through the field base, and uses its stat line
 * unchanged. That line shows the ranked duration alone, whereas the effect gets it multiplied by
 * the hero's duration modifier. The result then goes to the game map, to the hero or into an
 * affector. Where the code asks the map for success, the answer decides the outcome.
 */
#include "battle/game_map.hpp"
#include "heroes/abilities/families.hpp"
#include "heroes/affectors/boons.hpp"
#include "heroes/classes/recon.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

struct GE_ActiveAbility_SatCannon final : TimedAbility {
    GE_ActiveAbility_SatCannon()
        : TimedAbility(
              {.maxRank = 20,
               .cost = 3,
               .description = "Unleash a hailstorm of satellite-guided bombs - hope your enemies brought an umbrella!"},
              {.cooldown = 105.f, .prompt = "Select ground location to strike"},
              {Const::getSkillVal_satCannonDuration(), Const::getSkillVal_satCannonDurationInc()}) {}

    // Rank reaches the strike only through its duration. The map may turn the request down, and
    // usedIf() translates its answer into the outcome.
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        return usedIf(GE_GameMap::instance->initiateSatCannon(tap.ground, &hero, durationFor(hero)));
    }
};

struct GE_ActiveAbility_AirSupport final : TimedAbility {
    GE_ActiveAbility_AirSupport()
        : TimedAbility({.maxRank = 10,
                        .cost = 5,
                        .description = "Summon an airborne gatling drone to the battlefield - it's your robot friend "
                                       "that hates everyone you do!"},
                       {.cooldown = 180.f},
                       {Const::getSkillVal_airSupportDuration(), Const::getSkillVal_airSupportDurationInc()}) {}

    // The duration is passed with the hero's modifier already in it: a ranked 30 with a modifier
    // of 1.2 keeps the drone for 36. No success is asked for, so the outcome is a use in every
    // case.
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        GE_GameMap::instance->spawnAirSupportAtLocation(tap.ground, &hero, durationFor(hero));
        return Outcome::used;
    }
};

struct GE_ActiveAbility_InvisibilityCloak final : TimedAbility {
    GE_ActiveAbility_InvisibilityCloak()
        : TimedAbility({.maxRank = 15,
                        .cost = 2,
                        .description = "Cannot be targeted by enemies. Boosts critical damage output. Also perfect for "
                                       "spying and childish pranks."},
                       {.cooldown = 45.f},
                       {Const::getSkillVal_cloakDuration(), Const::getSkillVal_cloakDurationInc()}) {}

    Outcome takeEffect(GE_BaseHero& hero, const Tap&) override {
        // The cast is purely a class test, as goInvisible() is called through the base reference.
        // Heroes of other classes are left as they are.
        if (dynamic_cast<GE_Hero_Recon*>(&hero)) hero.goInvisible(durationFor(hero));
        return Outcome::used;
    }
};

struct GE_ActiveAbility_AutoMark final : TimedAbility {
    GE_ActiveAbility_AutoMark()
        : TimedAbility({.maxRank = 5,
                        .cost = 9,
                        .description = "Auto Mark saves you valuable killing time by automatically marking targeted "
                                       "enemies for rocket-based destruction."},
                       {.cooldown = 100.f},
                       {Const::getSkillVal_autoMarkDuration(), Const::getSkillVal_autoMarkDurationInc()}) {}

    // The effect sits on the hero and not on an enemy, so the tap is ignored. Besides the scaled
    // duration the affector receives the rank, which is why a duration alone would not be enough
    // here.
    Outcome takeEffect(GE_BaseHero& hero, const Tap&) override {
        hero.addAffector(makeAffector<GE_UnitAffector_AutoMark>(durationFor(hero), skillRank));
        return Outcome::used;
    }
};

struct GE_ActiveAbility_MarkEnemy final : TimedAbility {
    // The usage names a prompt but no cooldown, so the cooldown keeps the default of the usage
    // type.
    GE_ActiveAbility_MarkEnemy()
        : TimedAbility({.maxRank = 20,
                        .cost = 1,
                        .description = "Sharing is caring, so marked can be attacked by rocketeers and rocket towers "
                                       "from anywhere on the map."},
                       {.prompt = "Select enemy to mark"},
                       {Const::getSkillVal_markDuration(), Const::getSkillVal_markDurationInc()}) {}

    // Ground and screen position both go to the map, which does the search for the enemy. If it
    // marks none, no use is reported.
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        return usedIf(GE_GameMap::instance->markEnemy(tap.ground, tap.screen, &hero, durationFor(hero)));
    }
};

// Nothing but numbers is needed here. The field base places the field, gives it the scaled
// lifespan and, for this type, writes the rank. Its takeEffect() is final, so a different effect
// can't be added by overriding it in this class.
struct GE_ActiveAbility_CloakingField final : FieldAbility {
    GE_ActiveAbility_CloakingField()
        : FieldAbility({.maxRank = 20,
                        .cost = 3,
                        .description = "Cloaks all heroes inside a sphere, preventing enemies targeting them and "
                                       "boosting critical damage output."},
                       {.cooldown = 45.f, .prompt = "Select location to place cloaking field"}, ENUM_FieldType::cloak,
                       {Const::getSkillVal_cloakingFieldDuration(), Const::getSkillVal_cloakingFieldDurationInc()}) {}
};

// Some keys differ from their class names: the invisibility cloak is listed as "cloak", and
// "automark" is all lower case. Take the spelling from here and don't derive it from the class.
constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_SatCannon>("satCannon"),     ability<GE_ActiveAbility_AirSupport>("airSupport"),
    ability<GE_ActiveAbility_InvisibilityCloak>("cloak"), ability<GE_ActiveAbility_AutoMark>("automark"),
    ability<GE_ActiveAbility_MarkEnemy>("markEnemy"),     ability<GE_ActiveAbility_CloakingField>("cloakingField"),
};

}  // namespace

constexpr std::span<const AbilityKind> skill_tables::reconAbilities = kinds;
