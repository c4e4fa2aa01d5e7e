#pragma once
#include "heroes/skill.hpp"

class GE_BaseHero;

/// A skill that is always in force once learned.
class GE_BasePassiveSkill : public GE_HeroSkill {
public:
    GE_BasePassiveSkill() = default;

    /// Runs at every set-up of a hero, after its weapon and armour are mounted.
    virtual void applyInitialEffect(GE_BaseHero&) {}
    /// Runs every frame, before the hero attacks, if the initial effect has set `hasOnGoingEffect`.
    virtual void applyOngoingEffect(GE_BaseHero&) {}

    bool hasOnGoingEffect = false;

protected:
    explicit GE_BasePassiveSkill(const Offer& offer) : GE_HeroSkill(offer) {}
};
