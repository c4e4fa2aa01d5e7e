/*
 * Two passives that stand in no class table are defined here and returned by unlistedPassives().
 * Automark works in two stages: applying it raises a flag, and the ongoing step then marks the
 * hero's target. PerpetualShield brings only its offer.
 */
#include "heroes/affectors/curses.hpp"
#include "heroes/hero.hpp"
#include "heroes/passive_skill.hpp"
#include "heroes/skill_tables.hpp"

namespace {

struct GE_PassiveSkill_Automark final : GE_BasePassiveSkill {
    GE_PassiveSkill_Automark()
        : GE_BasePassiveSkill({.maxRank = 1,
                               .cost = 12,
                               .description = "Auto Mark saves you valuable killing time by automatically marking "
                                              "targeted enemies for rocket-based destruction."}) {}

    StatLines statLines(float) const override { return std::nullopt; }
    // Leaves the hero alone and just declares that applyOngoingEffect has work to do.
    void applyInitialEffect(GE_BaseHero&) override { hasOnGoingEffect = true; }
    void applyOngoingEffect(GE_BaseHero& hero) override {
        // The target is fetched anew on each call, so marking follows the hero from one target to
        // the next, and without a target nothing happens. Each call makes its own affector with
        // the lifespan meant for automatic marks.
        if (GE_BaseUnit* target = hero.getAggressionTarget())
            target->addAffector(makeAffector<GE_UnitAffector_Mark>(GE_UnitAffector_Mark::automaticLifespan));
    }
};

/// Has no effect.
struct GE_PassiveSkill_PerpetualShield final : GE_BasePassiveSkill {
    GE_PassiveSkill_PerpetualShield()
        : GE_BasePassiveSkill({.maxRank = 1,
                               .cost = 5,
                               .description = "The scientist's repair gun can keep a shield active indefinitely."}) {}

    StatLines statLines(float) const override { return std::nullopt; }
};

constexpr PassiveKind kinds[] = {
    passive<GE_PassiveSkill_Automark>("automark"),
    passive<GE_PassiveSkill_PerpetualShield>("perpetualShield"),
};

}  // namespace

std::span<const PassiveKind> unlistedPassives() {
    return kinds;
}
