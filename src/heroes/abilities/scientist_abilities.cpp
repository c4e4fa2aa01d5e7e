/*
 * Supplies the scientist's blast, transformation, clone and damage field. Blast and field
 * configure shared bases that spawn the force and apply the hero's modifiers. The transformation
 * scales its own time through the timed base, and the clone gets the modifier itself because it
 * has no ranked duration. None of the four reports a failure: once triggered, each counts as used.
 */
#include "heroes/abilities/families.hpp"
#include "heroes/classes/scientist.hpp"
#include "heroes/skill_tables.hpp"
#include "units/battle_access.hpp"

namespace {

using Const = GE_GameConst;

struct GE_ActiveAbility_AntiRealityBlast final : WaveAbility {
    static constexpr Ranked radius{Const::getSkillVal_antiRealityRadius(), Const::getSkillVal_antiRealityRadiusInc()};
    // The same at every rank, as rank changes only the radius and the strength passed along. The
    // base still applies the hero's duration modifier, so a modifier of 1.5 turns 20 into 30.
    static constexpr float duration = 20.f;

    GE_ActiveAbility_AntiRealityBlast()
        : WaveAbility({.maxRank = 15,
                       .cost = 3,
                       .description = "They won't know what hit them, and neither will you! Random negative effects "
                                      "for all enemies in range."},
                      {}, ENUM_WaveType::antiReality) {}

    StatLines statLines(float rank) const override { return listOf(statLine("Blast Radius: {}", radius.at(rank))); }
    // All values are written unmodified, because the base scales them afterwards. A ranked radius
    // of 150 is stored as 300, since the stat line names half of the final size.
    void shape(Wave& wave) const override {
        setRadius(wave, radius.at(rank()));
        wave.effectDuration = duration;
        wave.effectRank = skillRank;
    }
};

struct GE_ActiveAbility_BadPotion final : TimedAbility {
    GE_ActiveAbility_BadPotion()
        : TimedAbility({.maxRank = 5,
                        .cost = 12,
                        .description = "You mistook a beaker of serum for your cup of coffee, now you've got hideous "
                                       "laser tentacles for a head. Whoops!"},
                       {.cooldown = 440.f},
                       {Const::getSkillVal_badPotionLifespan(), Const::getSkillVal_badPotionLifespanInc()}) {}

    Outcome takeEffect(GE_BaseHero& hero, const Tap&) override {
        // The transformation belongs to the scientist class, so the cast is needed to reach it and
        // other heroes stay unchanged. Rank and scaled duration are passed separately, as the time
        // alone doesn't tell the rank.
        if (auto* scientist = dynamic_cast<GE_Hero_Scientist*>(&hero))
            scientist->badPotionTransform(skillRank, durationFor(hero));
        return Outcome::used;
    }
};

struct GE_ActiveAbility_Clone final : GE_BaseActiveAbility {
    GE_ActiveAbility_Clone()
        : GE_BaseActiveAbility(
              {.maxRank = 1,
               .cost = 1,
               .description = "You never told us you had a twin! Create a highly agressive clone of your Scientist."},
              {.cooldown = 240.f}) {}

    StatLines statLines(float) const override { return std::nullopt; }
    Outcome takeEffect(GE_BaseHero& hero, const Tap&) override {
        // The bare modifier is passed, not a finished duration, so any base time it applies to has
        // to come from the callee.
        unitManager().createScientistCloneOf(&hero, true, hero.skillDurationModifier);
        return Outcome::used;
    }
};

struct GE_ActiveAbility_QuantumField final : FieldAbility {
    // Used for the stat line alone. The field itself is handed the rank and not this number, so
    // changing the range here without the field's own damage would make the text wrong.
    static constexpr Ranked damagePerFrame{Const::getSkillVal_quantumFieldDMG(),
                                           Const::getSkillVal_quantumFieldDMGInc()};

    GE_ActiveAbility_QuantumField()
        : FieldAbility({.maxRank = 5,
                        .cost = 9,
                        .description = "There's an energy damage party and everyone within range is invited."},
                       {.cooldown = 320.f, .prompt = "Select location to place field"}, ENUM_FieldType::quantum,
                       {Const::getSkillVal_quantumFieldLifespan(), Const::getSkillVal_quantumFieldLifespanInc()}) {}

    // Converts damage per frame into damage per second: at 60 frames, 0.5 would read as 30. The
    // override replaces the timed base's stat lines, so the duration line has to be added again.
    StatLines statLines(float rank) const override {
        return listOf(statLine("{} damage/sec", damagePerFrame.at(rank) * framesPerSecond), durationLine(rank));
    }
};

// The first key is written with a lower-case r, unlike its class name, so copy the spelling from
// here.
constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_AntiRealityBlast>("antirealityBlast"),
    ability<GE_ActiveAbility_BadPotion>("badPotion"),
    ability<GE_ActiveAbility_Clone>("clone"),
    ability<GE_ActiveAbility_QuantumField>("quantumField"),
};

}  // namespace

constexpr std::span<const AbilityKind> skill_tables::scientistAbilities = kinds;
