#pragma once
#include "framework/vocabulary.hpp"
#include "heroes/skill.hpp"

class GE_BaseHero;

/// A skill that the player fires in battle. It is ready, armed (waiting for a tap on the battlefield) or cooling.
class GE_BaseActiveAbility : public GE_HeroSkill {
public:
    /// How the ability is fired.
    struct Usage {
        /// Without one the ability keeps the default, which no armour shortens.
        std::optional<float> cooldown{};
        /// Given for an ability that needs a target, and shown while it waits for one.
        std::string_view prompt{};
    };

    GE_BaseActiveAbility() = default;

    bool getIsActive() const override { return true; }

    /// Makes the ability ready for a battle; `heroUnit` is set first.
    virtual void init();
    /// Arms a ready ability, or disarms an armed one. Returns whether it is armed now.
    bool prepEffect();
    void canclePrep() { activeEffectIsPrepped = false; }
    /// An ability that finds no target says so, disarms and stays ready.
    void executeActiveEffect(Vec3 inLocation, Vec3 screenPosition);
    void activeUpdate();

    float cooloffDuration() const { return _cooloffDuration; }
    /// Scales the value by the hero's modifier and leaves the ability ready.
    void setCooloffDuration(float seconds);
    /// 0 right after a use, exactly 1 when ready.
    float timerP() const { return cooloffTimer / _cooloffDuration; }

    Ref<GE_BaseHero> heroUnit;
    std::string preppedDescription = "Click to activate";
    float cooloffTimer = 0.f;
    bool activeEffectIsPrepped = false;
    bool requiresTarget = false;

protected:
    /// Where the player tapped. For an ability without a target, `ground` is the hero's position.
    struct Tap {
        Vec3 ground;
        Vec3 screen;
    };
    enum class Outcome { used, noTarget, noTower, noAlly, invalidLocation, wrongClass };

    GE_BaseActiveAbility(const Offer& offer, const Usage& usage) : GE_HeroSkill(offer), _usage(usage) {}

    virtual Outcome takeEffect(GE_BaseHero&, const Tap&) { return Outcome::used; }
    static Outcome usedIf(bool foundTarget) { return foundTarget ? Outcome::used : Outcome::noTarget; }

private:
    void startCooling(GE_BaseHero& hero);
    static void reportFailure(Outcome outcome);

    Usage _usage;
    float _cooloffDuration = 60.f;
};
