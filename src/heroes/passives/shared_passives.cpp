/*
 * Ten passives that no class table owns are defined here and handed out by sharedPassives(). Most
 * change a value of the hero or the held weapon once, when they are applied. Several read the
 * current value and write back a scaled one, so a second application would compound and a weapon
 * taken up later would miss the bonus. HQDefender works differently: it is asked through earned()
 * whether its bonus counts against the present target.
 */
#include <cmath>

#include "enemies/enemy.hpp"
#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

/// Raises one of the three damage types of the weapon.
class DamageAdept : public SharePassive {
protected:
    // Top rank and cost are fixed here, so the three adept skills differ in text, damage type and
    // step alone.
    DamageAdept(std::string_view description, dmgType type, float sharePerRank)
        : SharePassive({.maxRank = 15, .cost = 2, .description = description}, "damage +{}%", sharePerRank),
          _type(type) {}

private:
    // Being private does not matter to a virtual call: the override is still reached through the
    // base class.
    void applyInitialEffect(GE_BaseHero& hero) override {
        // A hero without a weapon is skipped. Only the chosen type is scaled, so with a factor of
        // 1.1 a damage of 20 becomes 22, while a weapon that has none of that type stays at 0.
        if (GE_BaseWeapon* weapon = hero.weapon()) weapon->setDamage(_type, weapon->damage(_type) * factor());
    }

    dmgType _type;
};

struct GE_PassiveSkill_Endurance final : SharePassive {
    GE_PassiveSkill_Endurance()
        : SharePassive({.maxRank = 25,
                        .cost = 1,
                        .description = "Is that an increased health bar or are you just happy to see me?"},
                       "health +{}%", Const::getSkillVal_endurance()) {}

    void applyInitialEffect(GE_BaseHero& hero) override {
        // Starts from the maximum, so wounds do not enter the sum. Rounding comes before the cast
        // because a bare cast would cut off the fraction: 130 * 1.13 is 146.9 and gives 147, not
        // 146.
        hero.setUnitHealth(static_cast<int>(std::nearbyint(hero.maxHealth() * factor())));
    }
};

struct GE_PassiveSkill_EnergyAdept final : DamageAdept {
    GE_PassiveSkill_EnergyAdept()
        : DamageAdept("Equipped energy weapons deal extra damage. Are you shocked?", dmgType::energy,
                      Const::getSkillVal_energyAdept()) {}
};

struct GE_PassiveSkill_FireAdept final : DamageAdept {
    GE_PassiveSkill_FireAdept()
        : DamageAdept("Increased fire damage - now with a free pack of marshmallows!", dmgType::fire,
                      Const::getSkillVal_fireAdept()) {}
};

struct GE_PassiveSkill_ImpactAdept final : DamageAdept {
    GE_PassiveSkill_ImpactAdept()
        : DamageAdept("All that time at the shooting range has paid off! Equipped impact weapons do extra damage.",
                      dmgType::physical, Const::getSkillVal_impactAdept()) {}
};

struct GE_PassiveSkill_FarSight final : SharePassive {
    GE_PassiveSkill_FarSight()
        : SharePassive({.maxRank = 10, .cost = 3, .description = "Are those new glasses? Increased attack range."},
                       "range +{}%", Const::getSkillVal_farSight()) {}

    void applyInitialEffect(GE_BaseHero& hero) override { hero.augmentWpnRange(factor()); }
};

struct GE_PassiveSkill_QuickFoot final : SharePassive {
    GE_PassiveSkill_QuickFoot()
        : SharePassive({.maxRank = 20,
                        .cost = 1,
                        .description = "Your soldier runs faster now. We will not be administering a urine test."},
                       "movement +{}%", Const::getSkillVal_quickFoot()) {}

    // Scales whatever speed the hero has now, so this multiplies with any speed change made before
    // it.
    void applyInitialEffect(GE_BaseHero& hero) override { hero.setTopSpeed(hero.topSpeed() * factor()); }
};

struct GE_PassiveSkill_RapidHealing final : SharePassive {
    GE_PassiveSkill_RapidHealing()
        : SharePassive({.maxRank = 10,
                        .cost = 3,
                        .description = "Increases the soldier's rate of healing. Note: Cannot mend a broken heart."},
                       "healing +{}%", Const::getSkillVal_rapidHealing()) {}

    void applyInitialEffect(GE_BaseHero& hero) override { hero.augmentHealSpeed(factor()); }
};

struct GE_PassiveSkill_ReloadAdept final : SharePassive {
    GE_PassiveSkill_ReloadAdept()
        : SharePassive({.maxRank = 10,
                        .cost = 1,
                        .description = "Increases reload speed and typing skills. Important for post-war reports."},
                       "reload speed +{}%", Const::getSkillVal_reloadAdept()) {}

    void applyInitialEffect(GE_BaseHero& hero) override {
        // A faster reload means a shorter time, hence the subtraction: a share of 0.2 leaves 0.8
        // of the time. The share has to stay below 1, or the time would reach zero or turn
        // negative. The weapon check guards the dereference.
        if (hero.hasWeapon()) scaleReloadTime(*hero.weapon(), 1.f - share());
    }
};

struct GE_PassiveSkill_SharpShooter final : GE_BasePassiveSkill {
    // The base of 1 makes this a multiplier that changes nothing at rank 0. With a step of 0.05,
    // rank 4 gives 1.2. Both the card and the effect read it, so they cannot drift apart.
    static constexpr Ranked factor{1.f, Const::getSkillVal_sharpShooter()};

    GE_PassiveSkill_SharpShooter()
        : GE_BasePassiveSkill(
              {.maxRank = 10,
               .cost = 2,
               .description = "You've got even more chances to make 'em pay with a critical hit. Don't waste them."}) {}

    // Shows the multiplier itself and not a percentage, so 1.2 is printed as "Crit chance * 1.2".
    StatLines statLines(float rank) const override { return listOf(statLine("Crit chance * {}", factor.at(rank))); }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // Here rank() is the member, the rank the hero really has, unlike the parameter in
        // statLines.
        if (hero.hasWeapon()) scaleCriticalChance(*hero.weapon(), factor.at(rank()));
    }
};

struct GE_PassiveSkill_HQDefender final : SituationalBonus {
    GE_PassiveSkill_HQDefender()
        : SituationalBonus(
              {.maxRank = 15,
               .cost = 2,
               .description = "Bad guys at your door? Not for long! Deal extra damage to anyone attacking your base."},
              {Const::getSkillVal_hqDefenderBoost(), Const::getSkillVal_hqDefenderBoostInc()}) {}

    // All or nothing: 1 when the bonus applies, 0 when it does not. The target is looked up on
    // each call, so the answer changes as soon as the hero turns to another one.
    float earned(GE_BaseHero& hero) const override {
        // Casting a null pointer yields null, so a hero with no target and one whose target is not
        // an enemy both end at 0.
        const auto* enemy = dynamic_cast<GE_BaseEnemy*>(hero.getAggressionTarget());
        return enemy && enemy->isThreateningHQ() ? 1.f : 0.f;
    }
};

constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_Endurance>("endurance"),       passive<GE_PassiveSkill_EnergyAdept>("energyAdept"),
    passive<GE_PassiveSkill_FarSight>("farSight"),         passive<GE_PassiveSkill_FireAdept>("fireAdept"),
    passive<GE_PassiveSkill_ImpactAdept>("impactAdept"),   passive<GE_PassiveSkill_QuickFoot>("quickFoot"),
    passive<GE_PassiveSkill_RapidHealing>("rapidHealing"), passive<GE_PassiveSkill_ReloadAdept>("reloadAdept"),
    passive<GE_PassiveSkill_SharpShooter>("sharpShooter"), passive<GE_PassiveSkill_HQDefender>("hqDefender"),
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it for the whole
// run.
std::span<const PassiveKind> sharedPassives() {
    return kinds;
}
