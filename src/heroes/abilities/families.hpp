#pragma once
#include "enemies/forces/blast_wave.hpp"
#include "enemies/forces/constant_field.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/skill_values.hpp"

/// Releases a ring from the hero that acts once on each unit it reaches.
class WaveAbility : public GE_BaseActiveAbility {
protected:
    using Wave = GE_DynamicForce_BlastWave;

    WaveAbility(const Offer& offer, const Usage& usage, ENUM_WaveType type)
        : GE_BaseActiveAbility(offer, usage), _type(type) {}

    /// Sets the wave's own numbers; the hero's modifiers then stretch its radius and the duration of its effect.
    virtual void shape(Wave& wave) const = 0;
    /// The stat lines name half of what the wave grows to.
    static void setRadius(Wave& wave, float radius) { wave.blastRadiusMax = radius * 2.f; }

private:
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) final;
    /// Whether the wave's effect has a duration for the hero's modifier to stretch.
    bool lasts() const;

    ENUM_WaveType _type;
};

/// An ability whose rank buys time.
class TimedAbility : public GE_BaseActiveAbility {
protected:
    TimedAbility(const Offer& offer, const Usage& usage, Ranked duration)
        : GE_BaseActiveAbility(offer, usage), _duration(duration) {}

    StatLines statLines(float rank) const override { return listOf(durationLine(rank)); }
    std::string durationLine(float rank) const { return statLine("duration: {}", _duration.at(rank)); }
    /// At the held rank, with the hero's modifier.
    float durationFor(const GE_BaseHero& hero) const;

private:
    Ranked _duration;
};

/// Places a field on the ground. The cooldown is spent even when the map has no field left.
class FieldAbility : public TimedAbility {
protected:
    FieldAbility(const Offer& offer, const Usage& usage, ENUM_FieldType type, Ranked lifespan)
        : TimedAbility(offer, usage, lifespan), _type(type) {}

private:
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) final;

    ENUM_FieldType _type;
};
