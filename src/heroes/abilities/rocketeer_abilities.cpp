/*
 * Sends the rocketeer flying, launches rockets and posts a drone beside an ally. Each ability
 * passes the request to the hero or the game map and, where it can fail, turns the answer into an
 * outcome. A wrong class, a refused landing point and a missing ally are therefore told apart. The
 * rocket barrage takes no target and always reports a use. Of the ranked numbers, only the drone's
 * time is multiplied by a hero modifier here.
 */
#include "battle/game_map.hpp"
#include "heroes/abilities/families.hpp"
#include "heroes/classes/rocketeer.hpp"
#include "heroes/skill_tables.hpp"
#include "units/vehicles/defender_mine.hpp"

namespace {

using Const = GE_GameConst;

struct GE_ActiveAbility_Jetpack final : GE_BaseActiveAbility {
    GE_ActiveAbility_Jetpack()
        : GE_BaseActiveAbility(
              {.maxRank = 1,
               .cost = 1,
               .description = "Thanks to the DOVAVODU Personal Jetpack, walking is now officially for 'suckers'!"},
              {.cooldown = 10.f, .prompt = "Select destination to fly to"}) {}

    // With a maximum rank of 1 there is no growth to advertise, and nullopt stands for having no
    // stat lines.
    StatLines statLines(float) const override { return std::nullopt; }
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        // useJetpack() is reached through the rocketeer class, so the cast must succeed first. Any
        // other hero gets wrongClass, which keeps that case apart from a destination the rocketeer
        // refuses.
        auto* rocketeer = dynamic_cast<GE_Hero_Rocketeer*>(&hero);
        if (!rocketeer) return Outcome::wrongClass;
        return rocketeer->useJetpack(tap.ground) ? Outcome::used : Outcome::invalidLocation;
    }
};

struct GE_ActiveAbility_SuperStrike final : GE_BaseActiveAbility {
    static constexpr Ranked damage{Const::getSkillVal_LRMDMG(), Const::getSkillVal_LRMDMGInc()};

    GE_ActiveAbility_SuperStrike()
        : GE_BaseActiveAbility({.maxRank = 10,
                                .cost = 3,
                                .description = "Your Rocketeer has been saving this one for a special occasion. Launch "
                                               "a super powerful rocket at targeted enemy."},
                               {.prompt = "Select enemy to bomb"}) {}

    StatLines statLines(float rank) const override { return listOf(statLine("damage: {}", damage.at(rank))); }
    // The damage for the held rank is settled here and handed over with both tap positions. If the
    // map launches nothing, usedIf() keeps the attempt from counting as a use.
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        return usedIf(GE_GameMap::instance->spawnLRMAtLocation(tap.ground, tap.screen, &hero, damage.at(rank())));
    }
};

struct GE_ActiveAbility_RocketHell final : GE_BaseActiveAbility {
    static constexpr Ranked rockets{Const::getAbilityVal_rocketHellNumRockets(),
                                    Const::getAbilityVal_rocketHellNumRocketsInc()};

    GE_ActiveAbility_RocketHell()
        : GE_BaseActiveAbility({.maxRank = 15,
                                .cost = 3,
                                .description = "Cloudy with a high chance of raining rockets on random enemies"},
                               {.cooldown = 120.f}) {}

    StatLines statLines(float rank) const override { return listOf(statLine("{} rockets", rockets.at(rank))); }
    Outcome takeEffect(GE_BaseHero&, const Tap&) override {
        // The cast drops any fraction, so a ranked value of 12.5 asks for 12 rockets.
        GE_GameMap::instance->createRockethell(static_cast<int>(rockets.at(rank())));
        return Outcome::used;
    }
};

struct GE_ActiveAbility_DefenderMine final : TimedAbility {
    GE_ActiveAbility_DefenderMine()
        : TimedAbility({.maxRank = 20,
                        .cost = 3,
                        .description = "Deploy this drone on an ally and it will unleash rocket-flavoured hell against "
                                       "attackers. Thanks, lil buddy!"},
                       {.cooldown = 100.f, .prompt = "Select ally to defend"},
                       {Const::getSkillVal_defenderDroneDuration(), Const::getSkillVal_defenderDroneDurationInc()}) {}

    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        auto* drone = GE_GameMap::instance->spawnDefenderMineAtLocation(tap.ground, &hero, tap.screen);
        // Without an ally to guard there is no drone, and this check must stay ahead of the write
        // to its timer.
        if (!drone) return Outcome::noAlly;
        // Set after the spawn, so it replaces whatever time the drone came with. A ranked duration
        // of 20 and a hero modifier of 1.5 give 30.
        drone->supportTimer = durationFor(hero);
        return Outcome::used;
    }
};

// The last key says drone where its class says mine; both mean the same ability.
constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_Jetpack>("jetpack"),
    ability<GE_ActiveAbility_SuperStrike>("superStrike"),
    ability<GE_ActiveAbility_RocketHell>("rocketHell"),
    ability<GE_ActiveAbility_DefenderMine>("defenderDrone"),
};

}  // namespace

constexpr std::span<const AbilityKind> skill_tables::rocketeerAbilities = kinds;
