/*
 * Defines the bombardier passives and publishes them as one table. Weapon boosts, fire resistance
 * and the Unstable affector are applied when the hero is set up. NowhereToRun is worked out again
 * on each frame, because it depends on the state of the current target.
 */
#include "heroes/affectors/boons.hpp"
#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

struct GE_PassiveSkill_BombWhisperer final : GE_BasePassiveSkill {
    // Shared by the stat lines and the effect, so the figures shown and the figures applied change
    // together.
    static constexpr float damagePerRank = Const::getSkillVal_bombWhispererDMG();
    static constexpr float splashPerRank = Const::getSkillVal_bombWhispererAOE();

    GE_PassiveSkill_BombWhisperer()
        : GE_BasePassiveSkill(
              {.maxRank = 15,
               .cost = 3,
               .description = "Increased damage & splash range helps you meet your kill quotas faster."}) {}

    // Works from the rank passed in, not from rank(), so it can describe a rank that the hero does
    // not have yet.
    StatLines statLines(float rank) const override {
        return listOf(statLine("damage +{}%", percent(damagePerRank * rank)),
                      statLine("splash +{}%", percent(splashPerRank * rank)));
    }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // The two calls take different forms: damage is passed as a factor and splash as a bare
        // share. At 0.02 per rank and rank 5, the first would receive 1.1 and the second 0.1.
        hero.augmentWpnDamage(1.f + damagePerRank * rank());
        hero.augmentWpnAOE(splashPerRank * rank());
    }
};

struct GE_PassiveSkill_Fireproof final : ResistancePassive {
    GE_PassiveSkill_Fireproof()
        : ResistancePassive({.maxRank = 5,
                             .cost = 2,
                             .description = "Not technically \"fire proof\" but reduces the amount of fire damage "
                                            "taken enough for our lawyers to approve it."},
                            dmgType::fire, Const::getSkillVal_fireProof()) {}
};

struct GE_PassiveSkill_Unstable final : GE_BasePassiveSkill {
    GE_PassiveSkill_Unstable()
        : GE_BasePassiveSkill({.maxRank = 5,
                               .cost = 5,
                               .description = "With massive explosive damage when the Bombardier dies, it's not only "
                                              "their funeral - it's everyone's!"}) {}

    StatLines statLines(float rank) const override {
        return listOf(statLine("damage: {}", tuning::unstableDamage.at(rank)));
    }
    void applyInitialEffect(GE_BaseHero& hero) override {
        auto affector = std::make_shared<GE_UnitAffector_Unstable>();
        // The affector receives the rank, not a damage figure; the number in the stat line is
        // looked up separately from tuning::unstableDamage.
        affector->effectRank = skillRank;
        hero.addAffector(affector);
    }
};

struct GE_PassiveSkill_NowhereToRun final : SituationalBonus {
    GE_PassiveSkill_NowhereToRun()
        : SituationalBonus(
              {.maxRank = 5,
               .cost = 3,
               .description = "Teach your enemies not to dawdle. You deal extra damage when they are slowed."},
              {Const::getSkillVal_nowhereToRun(), Const::getSkillVal_nowhereToRunInc()}) {}

    float earned(GE_BaseHero& hero) const override {
        const GE_BaseUnit* target = hero.getAggressionTarget();
        // All or nothing: a slowed target earns the whole share, and any other target, or none,
        // earns nothing. The null test must come first, since a hero may have no target.
        return target && target->hasSlowEffect() ? 1.f : 0.f;
    }
};

constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_BombWhisperer>("bombWhisperer"),
    passive<GE_PassiveSkill_Fireproof>("fireproof"),
    passive<GE_PassiveSkill_Unstable>("unstable"),
    passive<GE_PassiveSkill_NowhereToRun>("nowhereToRun"),
};

}  // namespace

constexpr std::span<const PassiveKind> skill_tables::bombardierPassives = kinds;
