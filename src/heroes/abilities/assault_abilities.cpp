/*
 * Defines five active abilities and lists them in a table under their string keys. Two of them put
 * a timed affector on the hero who uses them; the other three fill in a wave through the shape
 * hook and leave the rest to WaveAbility. The stat lines read the same rank tables as the effects
 * where both are found here, so the numbers on show follow the tuning.
 */
#include <cmath>

#include "heroes/abilities/families.hpp"
#include "heroes/affectors/boons.hpp"
#include "heroes/affectors/shields.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

std::vector<std::string> berserkLines(float rank) {
    // The fire rate table holds the bonus itself, but the move speed table holds a multiplier, so
    // 1 is taken off to show the gain alone: 1.2 is passed on as 0.2.
    return {statLine("fire rate +{}%", std::nearbyint(percent(tuning::berserkFireRate.at(rank)))),
            statLine("move speed +{}%", std::nearbyint(percent(tuning::berserkMoveSpeed.at(rank) - 1.f)))};
}

struct GE_ActiveAbility_ShockWave final : WaveAbility {
    static constexpr Ranked slowDuration{Const::getSkillVal_shockWaveSlowDuration(),
                                         Const::getSkillVal_shockWaveSlowDurationInc()};
    static constexpr Ranked damage{Const::getSkillVal_shockWaveDMG(), Const::getSkillVal_shockWaveDMGInc()};

    GE_ActiveAbility_ShockWave()
        : WaveAbility({.maxRank = 30,
                       .cost = 1,
                       .description = "How does energy damage and slowdown of enemies sound? Pretty good, right?"},
                      {}, ENUM_WaveType::shock) {}

    StatLines statLines(float rank) const override {
        // The text is built for the rank passed in, which need not be the current one, while shape
        // uses the ability's own rank.
        return listOf(statLine("duration: {}", slowDuration.at(rank)), statLine("damage: {}", damage.at(rank)));
    }
    void shape(Wave& wave) const override {
        setRadius(wave, Const::getSkillVal_shockWaveRadius());
        wave.effectDuration = slowDuration.at(rank());
        wave.energyDMG = damage.at(rank());
        wave.sourceUnit = heroUnit.get();
    }
};

struct GE_ActiveAbility_Berserk final : GE_BaseActiveAbility {
    // The description spells out the same number, so the two have to be changed together.
    static constexpr float duration = 30.f;

    GE_ActiveAbility_Berserk()
        : GE_BaseActiveAbility(
              {.maxRank = 5,
               .cost = 3,
               .description = "Gives you 30 seconds of increased speed and fire rate. Make them count."},
              {.cooldown = 75.f}) {}

    StatLines statLines(float rank) const override { return berserkLines(rank); }
    Outcome takeEffect(GE_BaseHero& hero, const Tap&) override {
        // The hero's modifier stretches the base time: at 1.5 the effect is created with 45
        // seconds.
        hero.addAffector(makeAffector<GE_UnitAffector_Berserk>(duration * hero.skillDurationModifier, skillRank));
        return Outcome::used;
    }
};

struct GE_ActiveAbility_Rebounder final : GE_BaseActiveAbility {
    static constexpr float duration = 30.f;

    GE_ActiveAbility_Rebounder()
        : GE_BaseActiveAbility(
              {.maxRank = 5,
               .cost = 3,
               .description = "You are rubber, the enemy is glue. Return all damage received back to the attacker."},
              {.cooldown = 90.f}) {}

    StatLines statLines(float rank) const override {
        // The reduction is fixed text that no table feeds, so it has to be kept in step with the
        // shield by hand; only the returned share varies with rank.
        return listOf("50% dmg reduction", statLine("{}% dmg returned", percent(tuning::rebound.at(rank))));
    }
    Outcome takeEffect(GE_BaseHero& hero, const Tap&) override {
        hero.addAffector(
            makeAffector<GE_UnitAffector_FluxReversalShield>(duration * hero.skillDurationModifier, skillRank));
        return Outcome::used;
    }
};

struct GE_ActiveAbility_HealWave final : WaveAbility {
    static constexpr Ranked radius{Const::getSkillVal_healWaveRadius(), Const::getSkillVal_healWaveRadiusInc()};

    GE_ActiveAbility_HealWave()
        : WaveAbility({.maxRank = 5,
                       .cost = 5,
                       .description = "Who needs years of medical school? Fully heal all allies in range."},
                      {.cooldown = 20.f}, ENUM_WaveType::healHeroes) {}

    StatLines statLines(float rank) const override { return listOf(statLine("wave radius: {}", radius.at(rank))); }
    // Rank acts through the radius alone; no duration, damage or source unit is set for this wave.
    void shape(Wave& wave) const override { setRadius(wave, radius.at(rank())); }
};

struct GE_ActiveAbility_BerserkWave final : WaveAbility {
    static constexpr float duration = 15.f;

    GE_ActiveAbility_BerserkWave()
        : WaveAbility(
              {.maxRank = 5,
               .cost = 5,
               .description = "You drive the boys crazy! All allies within range enter beserk mode for 15 seconds."},
              {.cooldown = 110.f}, ENUM_WaveType::heroBerserk) {}

    StatLines statLines(float rank) const override { return berserkLines(rank); }
    void shape(Wave& wave) const override {
        // The base time is handed over as it is, without the hero's duration modifier that the
        // single-hero version applies.
        wave.effectDuration = duration;
        wave.effectRank = skillRank;
    }
};

constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_ShockWave>("shockWave"),     ability<GE_ActiveAbility_Berserk>("berserk"),
    ability<GE_ActiveAbility_Rebounder>("rebounder"),     ability<GE_ActiveAbility_HealWave>("healWave"),
    ability<GE_ActiveAbility_BerserkWave>("berserkWave"),
};

}  // namespace

// The span only points at the array above and copies nothing, so that array needs static storage.
// An ability missing from it is not offered through this table.
constexpr std::span<const AbilityKind> skill_tables::assaultAbilities = kinds;
