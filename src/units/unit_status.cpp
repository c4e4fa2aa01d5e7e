/*
 * Puts timed effects on a unit. Slows, curses and shields are affectors that all go through
 * addAffector. Invisibility is kept in the unit itself: goInvisible sets the flag and the time,
 * updateCloak counts down and flickers the material, and endInvisible clears the flag that
 * isValidAggressionTarget reads.
 */
#include "data/assets.hpp"
#include "engine/render/material.hpp"
#include "framework/time.hpp"
#include "heroes/affectors/curses.hpp"
#include "heroes/affectors/shields.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

namespace {

template <class Curse>
std::shared_ptr<Curse> makeCripple(float duration, float crippleAmount) {
    auto curse = makeAffector<Curse>(duration);
    curse->crippleAmount = crippleAmount;
    return curse;
}

}  // namespace

void GE_BaseUnit::addAffector(std::shared_ptr<GE_BaseUnitAffector> affector) {
    // This hook runs before the affector joins the list, so among the unit's affectors it meets
    // only the earlier ones.
    affector->onAffectorAdded(*this);
    affector->affectedUnit = this;
    _unitAffectors.add(std::move(affector));
}

void GE_BaseUnit::resetFrameBonuses() {
    additionalDamage = 0.f;
    arbitraryDynamicDMGBonusMultipier = 0.f;
}

void GE_BaseUnit::applySlow(float multiplyer, float duration) {
    // A slow that is already there makes way for the new one, which takes its place among the affectors.
    auto slow = makeAffector<GE_UnitAffector_Slow>(duration);
    slow->slowAmount = multiplyer;
    addAffector(std::move(slow));
}

void GE_BaseUnit::ruin(float duration, float crippleAmount) {
    addAffector(makeCripple<GE_UnitAffector_Ruin>(duration, crippleAmount));
}

void GE_BaseUnit::cripple(float duration, float crippleAmount) {
    addAffector(makeCripple<GE_UnitAffector_Cripple>(duration, crippleAmount));
}

void GE_BaseUnit::hack(float duration) {
    addAffector(makeAffector<GE_UnitAffector_Hacked>(duration));
    // The target lists are rebuilt now instead of when the timer in updateTargetTimers next runs
    // out.
    updateNearTargets();
}

void GE_BaseUnit::shield(float duration, int rank) {
    addAffector(makeAffector<GE_UnitAffector_HCIBasicShield>(duration, rank));
}

void GE_BaseUnit::disrupt() {
    // A slow that is already running is left alone, since applySlow would put this brief one in
    // its place.
    if (!hasSlowEffect()) applySlow(0.1f, 0.5f);
    if (_aggressionTarget && (_aggressionTarget->isHero() || _aggressionTarget->isTower())) _aggressionTarget = nullptr;
}

void GE_BaseUnit::goInvisible(float duration) {
    // A second call while invisible changes nothing, not even the time that is left.
    if (std::exchange(_isInvisible, true)) return;
    _invisibleTimer = duration;
    _hitFlash.baseMaterialOverride = BRAXOAssets::instance->mat_stealth;
    updateMaterials(false);
}

void GE_BaseUnit::endInvisible() {
    _isInvisible = false;
    _hitFlash.baseMaterialOverride = nullptr;
    updateMaterials(false);
}

void GE_BaseUnit::updateCloak() {
    // Three rolls of 0.5 give 0.5 * 0.45 * 0.4, an alpha of 0.09.
    float flicker = roll();
    flicker *= roll() * 0.9f;
    flicker *= roll() * 0.8f;
    // The material is shared, so all cloaked units flicker as one.
    BRAXOAssets::instance->mat_stealth->color = engine::colors::white.withAlpha(flicker);
    _invisibleTimer -= QVTime::deltaTime;
    if (_invisibleTimer < 0.f) endInvisible();
}
