/*
 * Defines the rocketeer passives and publishes them as one table. They all take effect at set-up
 * and none asks for work on each frame. Some raise figures of the weapon or the hero, while
 * HQGuideAssist and GotBack only switch on a flag that belongs to GE_Hero_Rocketeer.
 */
#include "heroes/classes/rocketeer.hpp"
#include "heroes/passives/families.hpp"
#include "heroes/skill_tables.hpp"

namespace {

using Const = GE_GameConst;

struct GE_PassiveSkill_AdvancedRocketry1 final : SharePassive {
    GE_PassiveSkill_AdvancedRocketry1()
        : SharePassive({.maxRank = 15,
                        .cost = 3,
                        .description = "Increased rocket damage will turn your BOOM into a KA-BOOM!!!"},
                       "damage +{}%", Const::getSkillVal_advRocketryDMG()) {}

    // Passes a factor, not the share: a share of 0.3 arrives as 1.3.
    void applyInitialEffect(GE_BaseHero& hero) override { hero.augmentWpnDamage(factor()); }
};

struct GE_PassiveSkill_AdvancedRocketry2 final : SharePassive {
    GE_PassiveSkill_AdvancedRocketry2()
        : SharePassive(
              {.maxRank = 15,
               .cost = 3,
               .description = "After tinkering with the fuel mixture, your rocket launcher now has increased range."},
              "range +{}%", Const::getSkillVal_advRocketryRange()) {}

    void applyInitialEffect(GE_BaseHero& hero) override { hero.augmentWpnRange(factor()); }
};

struct GE_PassiveSkill_IncendiaryGibs final : GE_BasePassiveSkill {
    // Has a base as well as an increment, unlike the passives here that pass a single value per
    // rank to SharePassive.
    static constexpr Ranked gibs{Const::getSkillVal_numIncendiaryGibs(), Const::getSkillVal_numIncendiaryGibsInc()};

    GE_PassiveSkill_IncendiaryGibs()
        : GE_BasePassiveSkill({.maxRank = 5,
                               .cost = 3,
                               .description = "Your enemies explode into a shower of gibs. The gibs also deal "
                                              "explosive damage. It's like a deadly fireworks show!"}) {}

    StatLines statLines(float rank) const override { return listOf(statLine("num gibs: {}", gibs.at(rank))); }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // The gib count is kept on the weapon, so a hero without one is left alone. This relies on
        // the weapon being mounted before the initial effects run.
        if (hero.hasWeapon()) hero.weapon()->setGibsThrown(gibs.at(rank()));
    }
};

struct GE_PassiveSkill_AntiAir final : SharePassive {
    GE_PassiveSkill_AntiAir()
        : SharePassive(
              {.maxRank = 15,
               .cost = 3,
               .description = "Make flying enemies wish they were never airborne with increased attack damage."},
              "damage +{}%", Const::getSkillVal_antiAirBonus()) {}

    // Passes the bare share, where the rocketry passives pass 1 plus the share. Using factor()
    // here would make the bonus larger by 1.
    void applyInitialEffect(GE_BaseHero& hero) override { hero.setAirDamageBonus(share()); }
};

struct GE_PassiveSkill_HQGuideAssist final : GE_BasePassiveSkill {
    GE_PassiveSkill_HQGuideAssist()
        : GE_BasePassiveSkill(
              {.maxRank = 1,
               .cost = 16,
               .description = "You can see your house from here! Target enemies attacking your HQ from anywhere."}) {}

    // There is a single rank and the effect is on or off, so there is no figure to show.
    StatLines statLines(float) const override { return std::nullopt; }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // The flag exists only on the rocketeer class. For any other hero the cast gives null and
        // the passive has no effect, so it can be applied without checking the class first.
        if (auto* rocketeer = dynamic_cast<GE_Hero_Rocketeer*>(&hero)) rocketeer->hasHQGuideAssist = true;
    }
};

struct GE_PassiveSkill_GotBack final : GE_BasePassiveSkill {
    GE_PassiveSkill_GotBack()
        : GE_BasePassiveSkill({.maxRank = 1,
                               .cost = 12,
                               .description = "I got your back, bro! If your buddies are getting attacked, you can "
                                              "target that enemy from anywhere."}) {}

    StatLines statLines(float) const override { return std::nullopt; }
    void applyInitialEffect(GE_BaseHero& hero) override {
        // Sets a different flag from HQGuideAssist, so the two passives can be learned separately
        // and neither needs the other.
        if (auto* rocketeer = dynamic_cast<GE_Hero_Rocketeer*>(&hero)) rocketeer->hasGotBack = true;
    }
};

// Each entry ties a text key to the class that carries out the passive. A new passive needs an
// entry here, or it stays out of the published table.
constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_AdvancedRocketry1>("advRocketry1"),
    passive<GE_PassiveSkill_AdvancedRocketry2>("advRocketry2"),
    passive<GE_PassiveSkill_IncendiaryGibs>("incendiaryGibs"),
    passive<GE_PassiveSkill_AntiAir>("antiAir"),
    passive<GE_PassiveSkill_HQGuideAssist>("hqGuideAssist"),
    passive<GE_PassiveSkill_GotBack>("gotBack"),
};

}  // namespace

// The span does not own the entries. It stays valid because the array it views lasts for the whole
// program.
constexpr std::span<const PassiveKind> skill_tables::rocketeerPassives = kinds;
