/*
 * Defines the assault passives and publishes them as one table. Their classes are local to this
 * file, so other code reaches them through the entries in that table. Four do their work once,
 * when the hero is set up, by changing the hero or giving it an affector; Vengeance instead adds
 * to the damage on each frame through SituationalBonus.
 */
#include <algorithm>
#include <cmath>

#include "heroes/affectors/shields.hpp"
#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

// Needs only its figures: ResistancePassive subtracts the share from the physical damage taken and
// stops at leastDamageTaken.
struct GE_PassiveSkill_ThickSkin final : ResistancePassive {
    GE_PassiveSkill_ThickSkin()
        : ResistancePassive(
              {.maxRank = 15,
               .cost = 2,
               .description = "Sticks and stones may break your bones but impact damage now hurts you less!"},
              dmgType::physical, Const::getSkillVal_battleHardened()) {}
};

struct GE_PassiveSkill_FieldMedic final : GE_BasePassiveSkill {
    GE_PassiveSkill_FieldMedic()
        : GE_BasePassiveSkill(
              {.maxRank = 15, .cost = 3, .description = "Spread the Love by healing nearby soldiers."}) {}

    StatLines statLines(float rank) const override {
        // The tuning value is per frame, so it is multiplied up to a second for display.
        // Truncation drops the fraction: 2.7 is shown as 2.
        return listOf(
            statLine("heal {}%/sec", std::trunc(percent(tuning::medicHealPerFrame.at(rank) * framesPerSecond))));
    }
    void applyInitialEffect(GE_BaseHero& hero) override { hero.repairGunMedicLevel = rank(); }
};

struct GE_PassiveSkill_FrontLine final : SharePassive {
    GE_PassiveSkill_FrontLine()
        : SharePassive({.maxRank = 15,
                        .cost = 2,
                        .description = "Allows soldier to take less damage from currently targeted enemy."},
                       "{}% reduction", Const::getSkillVal_frontLine()) {}

    void applyInitialEffect(GE_BaseHero& hero) override {
        auto affector = std::make_shared<GE_UnitAffector_FrontLine>();
        // Keeps the reduction between none and the whole hit: a share of 1.2 is stored as 1, so
        // the affector is never handed more than a full reduction.
        affector->dmgReduction = std::clamp(share(), 0.f, 1.f);
        hero.addAffector(affector);
    }
};

struct GE_PassiveSkill_PointBlank final : SharePassive {
    GE_PassiveSkill_PointBlank()
        : SharePassive(
              {.maxRank = 10,
               .cost = 3,
               .description = "Laugh in the face of your enemies as they take higher damage in close proximity."},
              "damage +{}%", Const::getSkillVal_pointBlank()) {}

    void applyInitialEffect(GE_BaseHero& hero) override { hero.setPointBlankBonusOnWeapon(share()); }
};

struct GE_PassiveSkill_Vengeance final : SituationalBonus {
    GE_PassiveSkill_Vengeance()
        : SituationalBonus(
              {.maxRank = 10,
               .cost = 5,
               .description = "Pain is just feedback: the more injured your soldier is, the more damage they deal."},
              {0.f, Const::getSkillVal_vengeance()}) {}

    // The share is multiplied by this value on every frame, so the bonus follows the hero's
    // injuries up and down. A share of 0.4 with 0.5 returned here adds 0.2.
    float earned(GE_BaseHero& hero) const override { return hero.getDamageP(); }
};

constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_ThickSkin>("thickSkin"), passive<GE_PassiveSkill_FieldMedic>("fieldMedic"),
    passive<GE_PassiveSkill_FrontLine>("frontLine"), passive<GE_PassiveSkill_PointBlank>("pointBlank"),
    passive<GE_PassiveSkill_Vengeance>("vengeance"),
};

}  // namespace

constexpr std::span<const PassiveKind> skill_tables::assaultPassives = kinds;
