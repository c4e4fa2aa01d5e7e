#include "heroes/abilities/families.hpp"

#include "battle/game_map.hpp"
#include "heroes/hero.hpp"

WaveAbility::Outcome WaveAbility::takeEffect(GE_BaseHero& hero, const Tap&) {
    Wave& wave = *GE_GameMap::instance->spawnBlastWave(hero.position(), _type);
    shape(wave);
    wave.blastRadiusMax *= hero.skillRadiusModifier;
    if (lasts()) wave.effectDuration *= hero.skillDurationModifier;
    return Outcome::used;
}

// Healing and repairing are done in the instant the ring passes, so those waves keep the duration they came with.
bool WaveAbility::lasts() const {
    return _type != ENUM_WaveType::healHeroes && _type != ENUM_WaveType::repairTowers;
}

float TimedAbility::durationFor(const GE_BaseHero& hero) const {
    return _duration.at(rank()) * hero.skillDurationModifier;
}

FieldAbility::Outcome FieldAbility::takeEffect(GE_BaseHero& hero, const Tap& tap) {
    if (auto* field = GE_GameMap::instance->spawnConstantFieldAtLocation(tap.ground, &hero, _type)) {
        field->lifeSpan = durationFor(hero);
        // Only the quantum field's damage reads the rank; the cloaking field is given it too, and a disruption
        // field keeps whatever rank its pool left on it.
        if (_type != ENUM_FieldType::disruption) field->fieldRank = skillRank;
    }
    return Outcome::used;
}
