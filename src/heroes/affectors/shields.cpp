/*
 * Implements affectors that change a hit's damage through the value interceptDMG() returns. The
 * basic shield returns 0, the flux shield returns half and strikes back, and FrontLine reduces
 * hits from the host's current target. Both shields place a visual when added and move it with the
 * host on each update.
 */
#include "heroes/affectors/shields.hpp"

#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "enemies/effects/shields.hpp"
#include "framework/object_pool.hpp"
#include "framework/tools.hpp"
#include "heroes/skill_values.hpp"
#include "units/battle_access.hpp"
#include "units/unit.hpp"

void GE_UnitAffector_HCIBasicShield::onAffectorAdded(GE_BaseUnit& host) {
    GE_BaseUnitAffector::onAffectorAdded(host);
    visualEffect = fxManager().getShieldPool().getAvailableObject<GE_FX_BasicShield>();
    if (!visualEffect) return;
    visualEffect->object().setPosition(host.hitPoint());
    visualEffect->object().setLocalScale(host.shieldScale);
}

void GE_UnitAffector_HCIBasicShield::updateAffector() {
    GE_BaseUnitAffector::updateAffector();
    if (visualEffect) visualEffect->object().setPosition(affectedUnit->hitPoint());
}

float GE_UnitAffector_HCIBasicShield::interceptDMG(float, dmgType, GE_BaseUnit*) {
    // The cast gives null for a missing visual as well as for one of another type, so only the
    // flash is skipped and the hit is still absorbed.
    if (auto* bubble = dynamic_cast<GE_FX_BasicShield*>(visualEffect.get())) bubble->flashShield(0.f);
    return 0.f;
}

void GE_UnitAffector_FluxReversalShield::onAffectorAdded(GE_BaseUnit& host) {
    GE_BaseUnitAffector::onAffectorAdded(host);
    visualEffect = GE_GameMap::instance->createObjectFromPrefab(BRAXOAssets::instance->fx_fluxReverser);
    if (visualEffect) visualEffect->object().setPosition(host.position());
}

void GE_UnitAffector_FluxReversalShield::updateAffector() {
    GE_BaseUnitAffector::updateAffector();
    if (visualEffect) visualEffect->object().setPosition(affectedUnit->position());
}

float GE_UnitAffector_FluxReversalShield::interceptDMG(float dmg, dmgType, GE_BaseUnit* source) {
    constexpr float shareTaken = 0.5f;
    if (auto* field = dynamic_cast<GE_FX_FluxReverser*>(visualEffect.get())) field->flashShield(dmg);
    // Damage without a source, or dealt by the host to itself, is not returned. The reflection is
    // based on the full hit, not on the half that the host takes.
    if (source && source != affectedUnit) reflect(dmg, *source);
    return shareTaken * dmg;
}

void GE_UnitAffector_FluxReversalShield::reflect(float dmg, GE_BaseUnit& attacker) const {
    // The rank's share is split over the three damage types; the base share is not.
    constexpr float third = 0.33f;
    const float returned = tuning::rebound.at(rank() * third) * dmg;
    // The same amount is passed for each of the three types, so 50 makes 150 in total. The
    // attacker is named as the source of its own damage; as interceptDMG() reflects nothing when
    // the source is its own host, two such shields do not bounce a hit back and forth.
    attacker.dealDamageByType(returned, returned, returned, &attacker);
    fxManager().createXZLightningRay(affectedUnit->hitPoint(), attacker.hitPoint(),
                                     BRAXOAssets::instance->color_fx_flux, 1, 6, 10.f, MathLib::R45, 0.f, 0.f);
}

// With a dmgReduction of 0.3, a hit of 100 from the current target becomes 70. The default of 1
// cancels such hits entirely, so whoever adds the affector sets the share.
float GE_UnitAffector_FrontLine::interceptDMG(float dmg, dmgType, GE_BaseUnit* source) {
    // Without a target, this softens damage that has no source.
    return source == affectedUnit->getAggressionTarget() ? dmg * (1.f - dmgReduction) : dmg;
}
