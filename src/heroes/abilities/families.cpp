#include "heroes/abilities/families.hpp"

#include "battle/game_map.hpp"
#include "heroes/hero.hpp"

WaveAbility::Outcome WaveAbility::takeEffect(GE_BaseHero& hero, const Tap&) {
    Wave& wave = *GE_GameMap::instance->spawnBlastWave(hero.position(), _type);
    shape(wave);
    wave.blastRadiusMax *= hero.skillRadiusModifier;
    wave.effectDuration *= hero.skillDurationModifier;
    return Outcome::used;
}

float TimedAbility::durationFor(const GE_BaseHero& hero) const {
    return _duration.at(rank()) * hero.skillDurationModifier;
}

FieldAbility::Outcome FieldAbility::takeEffect(GE_BaseHero& hero, const Tap& tap) {
    if (auto* field = GE_GameMap::instance->spawnConstantFieldAtLocation(tap.ground, &hero, _type)) {
        field->lifeSpan = durationFor(hero);
        field->fieldRank = skillRank;
    }
    return Outcome::used;
}
