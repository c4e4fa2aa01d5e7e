/*
 * Six passives are defined here and published as one constant table of keys and factories. The
 * three vests differ in text and damage type and leave the work to ResistancePassive.
 * CurrentMaster changes the equipped weapon once, at the moment it is applied, so the weapon has
 * to be in place by then. AutoClone just sets a flag on the hero.
 */
#include <cmath>

#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

struct GE_PassiveSkill_CurrentMaster final : GE_BasePassiveSkill {
    static constexpr float damagePerRank = Const::getSkillVal_currentMasterDMG();
    static constexpr float criticalPerRank = Const::getSkillVal_currentMasterCrit();

    GE_PassiveSkill_CurrentMaster()
        : GE_BasePassiveSkill(
              {.maxRank = 15,
               .cost = 6,
               .description = "Set phasers to 'KILL'! You deal extra damage with equipped energy weapons"}) {}

    // Works from the rank passed in, not from the member rank() that it hides, because the menus
    // also ask for the rank after the current one.
    StatLines statLines(float rank) const override {
        return listOf(statLine("damage +{}%", percent(damagePerRank * rank)),
                      statLine("critical chance +{}%", std::floor(percent(criticalPerRank * rank))));
    }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // A hero without energy damage gets neither bonus. The check has to stay ahead of the
        // dereference below, which relies on a hero with energy damage holding a weapon.
        if (hero.dmgEnergy() <= 0.f) return;
        // A multiplier built from the rank: a step of 0.04 at rank 5 gives 1.2.
        hero.augmentWpnDamage(1.f + damagePerRank * rank());
        GE_BaseWeapon& weapon = *hero.weapon();
        // Critical chance is added to, not multiplied, so even a weapon that starts at zero gains
        // some: 0.02 per rank at rank 5 turns 0 into 0.1. The old value is read and written back
        // raised, so a second call would stack.
        weapon.setCriticalChance(weapon.criticalChance() + criticalPerRank * rank());
    }
};

// All three vests read the same tuning value, so changing it for one changes it for the others.
struct GE_PassiveSkill_BulletVest final : ResistancePassive {
    GE_PassiveSkill_BulletVest()
        : ResistancePassive(
              {.maxRank = 10,
               .cost = 3,
               .description = "Reduces the amount of impact damage taken without making your labcoat look lumpy."},
              dmgType::physical, Const::getSkillVal_experimentalist()) {}
};

struct GE_PassiveSkill_ShockVest final : ResistancePassive {
    GE_PassiveSkill_ShockVest()
        : ResistancePassive(
              {.maxRank = 10,
               .cost = 3,
               .description = "The new DOVAVODU Shock Vest can protect you from energy damage AND charge your phone!"},
              dmgType::energy, Const::getSkillVal_experimentalist()) {}
};

struct GE_PassiveSkill_FlameVest final : ResistancePassive {
    GE_PassiveSkill_FlameVest()
        : ResistancePassive(
              {.maxRank = 10,
               .cost = 3,
               .description = "You've got reduced damage from burning, thanks to DOVAVODU's SPF 8000+ Sunscreen."},
              dmgType::fire, Const::getSkillVal_experimentalist()) {}
};

/// Changes nothing on the hero: the map looks for it when it pays out a mission's XP.
struct GE_PassiveSkill_FieldProfessor final : SharePassive {
    // A Ranked adds its increment from the first rank on: a base of 0.05 and an increment of 0.02
    // give 0.07 at rank 1 and 0.09 at rank 2.
    GE_PassiveSkill_FieldProfessor()
        : SharePassive(
              {.maxRank = 10,
               .cost = 5,
               .description = "When the scientist is in your squad, everyone gets more XP. Hooray!"},
              "+{}% XP given",
              Ranked{Const::getSkillVal_fieldProfessorMultiplier(), Const::getSkillVal_fieldProfessorMultiplierInc()}) {
    }
};

struct GE_PassiveSkill_AutoClone final : GE_BasePassiveSkill {
    GE_PassiveSkill_AutoClone()
        : GE_BasePassiveSkill({.maxRank = 1,
                               .cost = 15,
                               .description = "If the scientest is killed, he is replaced by an autonomous clone for "
                                              "the duration of the mission."}) {}

    StatLines statLines(float) const override { return std::nullopt; }
    // With a single rank a flag says enough; no rank needs to be stored.
    void applyInitialEffect(GE_BaseHero& hero) override { hero.cloneOnDeath = true; }
};

// A new passive needs a row here as well as its struct, since the unnamed namespace hides the
// struct from other files.
constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_CurrentMaster>("currentMaster"),   passive<GE_PassiveSkill_BulletVest>("bulletVest"),
    passive<GE_PassiveSkill_ShockVest>("shockVest"),           passive<GE_PassiveSkill_FlameVest>("flameVest"),
    passive<GE_PassiveSkill_FieldProfessor>("fieldProfessor"), passive<GE_PassiveSkill_AutoClone>("autoClone"),
};

}  // namespace

constexpr std::span<const PassiveKind> skill_tables::scientistPassives = kinds;
