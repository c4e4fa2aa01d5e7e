/*
 * Implements affectors that work through the host's weapon, speed, damage bonus or target. Berserk
 * and DMGBoost apply their effect again on each update, Ouroboros changes the weapon as hits
 * arrive, and Unstable waits for the death event. AutoMark shares ownership of the mark it placed,
 * so that it can recognise and renew it.
 */
#include "heroes/affectors/boons.hpp"

#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "enemies/forces/blast_wave.hpp"
#include "heroes/affectors/curses.hpp"
#include "heroes/skill_values.hpp"
#include "units/battle_access.hpp"
#include "units/unit.hpp"
#include "units/weapons/weapon.hpp"

void GE_UnitAffector_AutoMark::onAffectorAdded(GE_BaseUnit& host) {
    GE_BaseUnitAffector::onAffectorAdded(host);
    setAffectorIcon(names::sprite("gSkillIconAutomark"), IconLayer::map, Mood::helpful);
}

void GE_UnitAffector_AutoMark::updateAffector() {
    GE_BaseUnitAffector::updateAffector();
    GE_BaseUnit* target = affectedUnit->getAggressionTarget();
    if (!target) return;

    // The lookup must return this very mark. A new target, or one whose mark has expired or been
    // replaced, gets a fresh one, and a mark left on a former target runs out by itself because it
    // is no longer renewed.
    if (_mark && target->getAffectorNamed(_mark->affectorName) == _mark.get()) {
        _mark->effectLifespan = GE_UnitAffector_Mark::automaticLifespan;
    } else {
        _mark = makeAffector<GE_UnitAffector_Mark>(GE_UnitAffector_Mark::automaticLifespan);
        target->addAffector(_mark);
    }
}

void GE_UnitAffector_Berserk::onAffectorAdded(GE_BaseUnit& host) {
    GE_BaseUnitAffector::onAffectorAdded(host);
    setAffectorIcon(names::sprite("gSkillIconBerserk"), IconLayer::map, Mood::helpful);
}

void GE_UnitAffector_Berserk::updateAffector() {
    GE_BaseUnitAffector::updateAffector();
    // A host without a weapon still gets the speed below.
    if (GE_BaseWeapon* weapon = affectedUnit->weapon()) weapon->timeBoost(tuning::berserkFireRate.at(rank()));
    affectedUnit->setMoveSpeedMultiplyer(tuning::berserkMoveSpeed.at(rank()));
}

void GE_UnitAffector_DMGBoost::onAffectorAdded(GE_BaseUnit& host) {
    GE_BaseUnitAffector::onAffectorAdded(host);
    setAffectorIcon(names::sprite("gSkillIconUltratower"), IconLayer::map, Mood::helpful);
}

void GE_UnitAffector_DMGBoost::updateAffector() {
    GE_BaseUnitAffector::updateAffector();
    // Adding instead of assigning keeps what other affectors, such as Sabotage, did to the same
    // value.
    affectedUnit->arbitraryDynamicDMGBonusMultipier += boostAmount;
}

// The hit passes through unchanged on every path; only the weapon gains from it.
float GE_UnitAffector_Ouroboros::interceptDMG(float dmg, dmgType, GE_BaseUnit*) {
    // A weapon of this rate gains the absorbed amount on each round, so that all weapons gain alike per second.
    constexpr float referenceRoundsPerSecond = 5.f;
    // The capacity is checked before the hit is counted, so the last hit can overshoot it: with a
    // capacity of 100 and 90 in the buffer, a hit that adds 20 leaves 110, and only then do the
    // gains stop.
    if (affectedUnit->hasShield() || _dmgBuffer >= tuning::ouroborosCapacity.at(rank())) return dmg;

    _dmgBuffer += dmgAbsorbP * dmg;
    GE_BaseWeapon* weapon = affectedUnit->weapon();
    // The rate is a divisor below, so a weapon that does not fire must leave here.
    if (!weapon || weapon->roundsPerSecond() <= 0.f) return dmg;
    // For a hit of 100 and a share of 0.1, a weapon with 10 rounds per second gains 5 a round and
    // one with 2.5 gains 20, which is 50 per second for both.
    const float gain = referenceRoundsPerSecond / weapon->roundsPerSecond() * dmgAbsorbP * dmg;
    for (const dmgType type : {dmgType::physical, dmgType::energy, dmgType::fire}) {
        // Only damage types that the weapon already deals grow, and each gets the full gain, so a
        // weapon with two types gains twice.
        if (weapon->damage(type) > 0.f) weapon->setDamage(type, weapon->damage(type) + gain);
    }
    return dmg;
}

void GE_UnitAffector_Unstable::interceptEvent(ENUM_AffectorEventType type) {
    constexpr float splashRadius = 750.f;
    constexpr float explosionScale = 10.f;
    constexpr float shake = 50.f;
    constexpr float waveRadius = 2000.f;
    constexpr float waveShare = 0.25f;
    if (type != ENUM_AffectorEventType::death) return;

    const Vec3 centre = affectedUnit->position();
    const float damage = tuning::unstableDamage.at(rank());

    unitManager().dealEnemySplashDamageAtLocation(centre, 0.f, 0.f, damage, splashRadius, affectedUnit, true, true);
    explodeAt(centre, explosionScale, ExplosionLook::fire);
    GE_GameMap::instance->shakeCamera(shake);
    GE_DynamicForce_BlastWave& wave = *GE_GameMap::instance->spawnBlastWave(centre, ENUM_WaveType::fire);
    // The wave reaches well past the splash radius but carries a quarter of the damage: a splash
    // of 400 gives a wave of 100.
    wave.blastRadiusMax = waveRadius;
    wave.fireDMG = waveShare * damage;
}
