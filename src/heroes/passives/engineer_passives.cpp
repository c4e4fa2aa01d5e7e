/*
 * Defines the engineer passives and publishes them as one table. Repair speed, repair range,
 * energy resistance, machine-gun boosts and the chain level are applied once per set-up of the
 * hero. Autoshield is the exception: its set-up only arms a timer, and the check made on each
 * frame decides when the shield goes up.
 */
#include "framework/time.hpp"
#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

struct GE_PassiveSkill_Mechanic final : SharePassive {
    GE_PassiveSkill_Mechanic()
        : SharePassive({.maxRank = 30, .cost = 1, .description = "Repairs towers & wife's car at a faster rate."},
                       "+{}% repair", Const::getSkillVal_repairGunBoost()) {}

    // Multiplies the present value, so a share of 0.3 turns a speed of 10 into 13. Applying it
    // twice without restoring the base speed would compound.
    void applyInitialEffect(GE_BaseHero& hero) override { hero.repairSpeed *= factor(); }
};

struct GE_PassiveSkill_Autoshield final : GE_BasePassiveSkill {
    static constexpr Ranked duration{Const::getSkillVal_autoShieldDeployDuration(),
                                     Const::getSkillVal_autoShieldDeployDurationInc()};
    static constexpr float autoShieldReloadTime = 120.f;
    static constexpr float criticalHealth = 0.25f;

    GE_PassiveSkill_Autoshield()
        : GE_BasePassiveSkill({.maxRank = 5,
                               .cost = 5,
                               .description = "You get a free shield when you are on less than 25% health. Thanks, "
                                              "DOVAVODU Employee Insurance!"}) {}

    StatLines statLines(float rank) const override { return listOf(statLine("duration {}", duration.at(rank))); }
    void applyInitialEffect(GE_BaseHero&) override {
        hasOnGoingEffect = true;
        // Starts with the wait already served, so the shield is available from the first frames
        // after set-up instead of two minutes later.
        timeSinceAutoShield = autoShieldReloadTime;
    }
    void applyOngoingEffect(GE_BaseHero& hero) override {
        // Counts on while the hero is healthy, so the wait can be over long before the shield is
        // needed.
        timeSinceAutoShield += QVTime::deltaTime;
        // Both conditions are strict: health of exactly 0.25 raises no shield. If the shield goes
        // up and health is critical again 50 seconds later, nothing happens until more than 120
        // seconds have passed.
        if (timeSinceAutoShield <= autoShieldReloadTime || hero.getHealthP() >= criticalHealth) return;
        // The wait runs from the moment the shield goes up, so the shield's own duration counts
        // towards it.
        timeSinceAutoShield = 0.f;
        hero.shield(duration.at(rank()), skillRank);
    }

    // In seconds. The initial zero is replaced by applyInitialEffect() before the timer is first
    // advanced.
    float timeSinceAutoShield = 0.f;
};

struct GE_PassiveSkill_RepairRange final : SharePassive {
    GE_PassiveSkill_RepairRange()
        : SharePassive(
              {.maxRank = 30, .cost = 1, .description = "Save the walk - you can now repair towers from further away"},
              "range +{}%", Const::getSkillVal_repairGunRangeExtend()) {}

    void applyInitialEffect(GE_BaseHero& hero) override { hero.augmentRepairRadius(factor()); }
};

struct GE_PassiveSkill_SurgeArrest final : ResistancePassive {
    GE_PassiveSkill_SurgeArrest()
        : ResistancePassive(
              {.maxRank = 5,
               .cost = 3,
               .description = "Reduces the amount of energy damage taken while also helping blood circulation."},
              dmgType::energy, Const::getSkillVal_surgeProtected()) {}
};

struct GE_PassiveSkill_MGAdept final : GE_BasePassiveSkill {
    static constexpr float damagePerRank = Const::getSkillVal_mgAdept_DMG();
    static constexpr float reloadPerRank = Const::getSkillVal_mgAdept_reload();

    GE_PassiveSkill_MGAdept()
        : GE_BasePassiveSkill(
              {.maxRank = 15,
               .cost = 3,
               .description =
                   "Someone paid attention in boot camp! Extra damage and faster reloads with machine guns."}) {}

    StatLines statLines(float rank) const override {
        return listOf(statLine("damage +{}%", percent(damagePerRank * rank)),
                      statLine("reload speed +{}%", percent(reloadPerRank * rank)));
    }
    void applyInitialEffect(GE_BaseHero& hero) override {
        GE_BaseWeapon* machineGun = weaponOfClass(hero, ENUM_weaponClass::machineGun);
        // Leaves before the damage boost as well, because augmentWpnDamage() is called on the hero
        // and would otherwise reach a weapon of another class.
        if (!machineGun) return;
        hero.augmentWpnDamage(1.f + damagePerRank * rank());
        // A faster reload is a smaller factor: at 0.02 per rank and rank 15 it would be 0.7,
        // taking 2 seconds to 1.4. The floor in scaleReloadTime() also catches a factor of zero or
        // less.
        scaleReloadTime(*machineGun, 1.f - reloadPerRank * rank());
    }
};

struct GE_PassiveSkill_UltraMechanic final : GE_BasePassiveSkill {
    GE_PassiveSkill_UltraMechanic()
        : GE_BasePassiveSkill(
              {.maxRank = 5,
               .cost = 6,
               .description = "Fix multiple towers simultaneously with the handy dandy DOVAVODU Chain Repair Beam!"}) {}

    StatLines statLines(float rank) const override {
        return listOf(statLine("chains to +{}", Const::getSkillVal_ultramechanicAdditional() * rank));
    }
    // Hands over the rank itself; the number of extra towers in the stat line is a separate
    // product of the rank and a constant.
    void applyInitialEffect(GE_BaseHero& hero) override { hero.repairGunChainLevel = rank(); }
};

constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_Mechanic>("mechanic"),       passive<GE_PassiveSkill_Autoshield>("autoShield"),
    passive<GE_PassiveSkill_RepairRange>("repairRange"), passive<GE_PassiveSkill_SurgeArrest>("surgeArrest"),
    passive<GE_PassiveSkill_MGAdept>("mgAdept"),         passive<GE_PassiveSkill_UltraMechanic>("ultramechanic"),
};

}  // namespace

constexpr std::span<const PassiveKind> skill_tables::engineerPassives = kinds;
