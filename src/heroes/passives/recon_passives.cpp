/*
 * Defines the recon passives and publishes them as one table. Deadshot and PistolGenius act only
 * if the hero carries the matching class of weapon at set-up, and Sneak changes the hero's range
 * extension. AdvancedRunner merely switches itself on at set-up and then sets the damage taken
 * anew on each frame from the hero's speed.
 */
#include <algorithm>

#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

struct GE_PassiveSkill_Deadshot final : GE_BasePassiveSkill {
    // A multiplier with a base of 1, not a share to be added to 1 as in SharePassive.
    static constexpr Ranked factor{1.f, Const::getSkillVal_marksman()};

    GE_PassiveSkill_Deadshot()
        : GE_BasePassiveSkill(
              {.maxRank = 15,
               .cost = 2,
               .description =
                   "Increased critical-hit chance while sniping, or as the kids are saying 'MOAR BOOM HEADSHOT'"}) {}

    StatLines statLines(float rank) const override { return listOf(statLine("Crit chance * {}", factor.at(rank))); }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // With any other weapon, or none, the passive does nothing. scaleCriticalChance() caps the
        // result at 1, so a chance of 0.4 with a factor of 3 becomes 1, not 1.2.
        if (auto* rifle = weaponOfClass(hero, ENUM_weaponClass::sniper)) scaleCriticalChance(*rifle, factor.at(rank()));
    }
};

struct GE_PassiveSkill_PistolGenius final : GE_BasePassiveSkill {
    static constexpr float damagePerRank = Const::getSkillVal_pistolGenius_DMG();
    static constexpr Ranked criticalFactor{1.f, Const::getSkillVal_pistolGenius_crit()};
    static constexpr float roundsPerRank = Const::getSkillVal_pistolGenius_RPS();

    GE_PassiveSkill_PistolGenius()
        : GE_BasePassiveSkill(
              {.maxRank = 10,
               .cost = 3,
               .description = "Your handgun skills will have your enemies asking \"Do we feel lucky?\""}) {}

    StatLines statLines(float rank) const override {
        return listOf(statLine("damage +{}%", percent(damagePerRank * rank)),
                      statLine("Crit chance * {}", criticalFactor.at(rank)),
                      statLine("Rounds / Sec +{}", roundsPerRank * rank));
    }
    void applyInitialEffect(GE_BaseHero& hero) override {
        GE_BaseWeapon* pistol = weaponOfClass(hero, ENUM_weaponClass::pistol);
        // Must come before the damage boost, which goes through the hero and does not check the
        // weapon's class itself.
        if (!pistol) return;
        scaleCriticalChance(*pistol, criticalFactor.at(rank()));
        hero.augmentWpnDamage(1.f + damagePerRank * rank());
        // Adds a fixed number of rounds per rank, so a slow pistol gains proportionally more than
        // a fast one: 2 more rounds double a rate of 2 but raise a rate of 8 by a quarter.
        pistol->setRoundsPerSecond(pistol->roundsPerSecond() + roundsPerRank * rank());
        pistol->updateInternalVales();
        // Stays last so that the floor holds for whatever reload time the steps above leave. A
        // factor of 1 changes nothing unless that time is below 0.1 seconds.
        scaleReloadTime(*pistol, 1.f);  // Only for its floor.
    }
};

struct GE_PassiveSkill_Sneak final : GE_BasePassiveSkill {
    static constexpr float distance = Const::getSkillVal_sneak();

    GE_PassiveSkill_Sneak()
        : GE_BasePassiveSkill({.maxRank = 10,
                               .cost = 3,
                               .description = "All of your enemies' contact lenses fell out and now they have to get "
                                              "closer before they start attacking."}) {}

    StatLines statLines(float rank) const override { return listOf(statLine("distance -{}", distance * rank)); }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // Taken off a squared range, so it is worth far less than the stat line suggests.
        hero.setSqrRangeExtension(hero.sqrRangeExtension() - distance * distance * rank());
    }
};

struct GE_PassiveSkill_AdvancedRunner final : SharePassive {
    GE_PassiveSkill_AdvancedRunner()
        : SharePassive(
              {.maxRank = 5,
               .cost = 3,
               .description = "You're faster than a percentage of speeding bullets! Take less damage while moving."},
              "{}% reduction", Const::getSkillVal_advancedRunner()) {}

    std::string getDisplayName() const override { return "ADV. RUNNER"; }
    // Without this flag applyOngoingEffect() would not be run.
    void applyInitialEffect(GE_BaseHero&) override { hasOnGoingEffect = true; }
    void applyOngoingEffect(GE_BaseHero& hero) override {
        const float pace = hero.moveSpeed / hero.topSpeed();
        // Starts from 1 on each frame, so nothing builds up and a hero that stops is back at 1.
        // With a share of 0.2, full speed gives 0.8 and half speed 0.9.
        hero.setDamageTakenOfAll(std::max(1.f - pace * share(), leastDamageTaken));
    }
};

constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_Deadshot>("deadshot"),
    passive<GE_PassiveSkill_PistolGenius>("pistolGenius"),
    passive<GE_PassiveSkill_Sneak>("sneak"),
    passive<GE_PassiveSkill_AdvancedRunner>("advancedRunner"),
};

}  // namespace

constexpr std::span<const PassiveKind> skill_tables::reconPassives = kinds;
