/*
 * Four passives are defined here and gathered into one table of keys and factories. The structs
 * sit in an unnamed namespace, so other files can make them only through the published span. Three
 * of the skills write a share or a rank into a field of the hero and leave the rest to whoever
 * reads that field. Ouroboros instead attaches an affector that carries its numbers.
 */
#include <cmath>

#include "heroes/affectors/boons.hpp"
#include "heroes/classes/saboteur.hpp"
#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

struct GE_PassiveSkill_Backstab final : SharePassive {
    GE_PassiveSkill_Backstab()
        : SharePassive({.maxRank = 15,
                        .cost = 3,
                        .description = "Increased attack damage against enemies with their backs turned."},
                       "damage +{}%", Ranked{Const::getSkillVal_backstab(), Const::getSkillVal_backstabInc()}) {}

    // Assigns instead of adding, so applying it again leaves the same bonus.
    void applyInitialEffect(GE_BaseHero& hero) override { hero.backstabDMGBonusMultipier = share(); }
};

struct GE_PassiveSkill_Blackhat final : GE_BasePassiveSkill {
    GE_PassiveSkill_Blackhat()
        : GE_BasePassiveSkill(
              {.maxRank = 1,
               .cost = 9,
               .description = "Supercharge any mines you deploy, while also painting it a trendy matte black color."}) {
    }

    StatLines statLines(float) const override { return std::nullopt; }
    void applyInitialEffect(GE_BaseHero& hero) override { hero.repairGunBlackhatLevel = rank(); }
};

struct GE_PassiveSkill_Ouroboros final : GE_BasePassiveSkill {
    static constexpr float absorbedPerRank = Const::getSkillVal_ouroborosAbsorbP();

    GE_PassiveSkill_Ouroboros()
        : GE_BasePassiveSkill(
              {.maxRank = 10,
               .cost = 5,
               .description = "A portion of your damage taken is added to your next attack. Best served cold."}) {}

    // The parameter hides the member rank(), which lets the same lines describe the current rank
    // and the next one.
    StatLines statLines(float rank) const override {
        // Rounded for display alone: a step of 0.033 at rank 2 is 6.6 and reads 7, while the
        // affector gets the unrounded 0.066.
        return listOf(statLine("convert {}% damage", std::nearbyint(percent(absorbedPerRank * rank))),
                      statLine("max boost: {}", tuning::ouroborosCapacity.at(rank)));
    }
    void applyInitialEffect(GE_BaseHero& hero) override {
        auto affector = std::make_shared<GE_UnitAffector_Ouroboros>();
        // Both fields are filled before addAffector, so the hero receives an affector that already
        // has its numbers.
        affector->dmgAbsorbP = absorbedPerRank * rank();
        affector->effectRank = skillRank;
        hero.addAffector(affector);
    }
};

struct GE_PassiveSkill_Sabotage final : SharePassive {
    GE_PassiveSkill_Sabotage()
        : SharePassive({.maxRank = 5,
                        .cost = 3,
                        .description = "Some cheeky devil switched your target enemy's ammo for foam darts and now "
                                       "their weapon is temporarily weakened!"},
                       "weaken {}% for 5 seconds", tuning::sabotage) {}

    void applyInitialEffect(GE_BaseHero& hero) override {
        // A hero of another class fails the cast and is left unchanged. The rank is stored, not
        // the share, so a reader has to work out the percentage from it.
        if (auto* saboteur = dynamic_cast<GE_Hero_Saboteur*>(&hero)) saboteur->sabotageRank = skillRank;
    }
};

constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_Backstab>("backstab"),
    passive<GE_PassiveSkill_Blackhat>("blackhat"),
    passive<GE_PassiveSkill_Ouroboros>("ouroboros"),
    passive<GE_PassiveSkill_Sabotage>("sabotage"),
};

}  // namespace

// A constant initialiser fills the span before any dynamic initialiser runs, so start-up code
// elsewhere can read it. The extern declaration in the header gives it external linkage.
constexpr std::span<const PassiveKind> skill_tables::saboteurPassives = kinds;
