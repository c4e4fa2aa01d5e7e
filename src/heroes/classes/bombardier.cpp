/*
 * Sets up the bombardier's numbers, sounds and head material, and gives its weapon a new lead on
 * each update. The lead comes from how far the target has moved since the previous update.
 */
#include "heroes/classes/bombardier.hpp"

#include <cmath>

#include "data/assets.hpp"
#include "engine/resources/fields.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_Hero_Bombardier);

GE_Hero_Bombardier::GE_Hero_Bombardier()
    : GE_BaseHero({.heroClass = ENUM_HeroClass::bombardier,
                   .repairSpeed = 0.0013f,
                   .shadowScale = 2.f,
                   .powerSounds = {{"firebomb", "firebombs_lockon"},
                                   {"electrobomb", "firebombs_lockon"},
                                   {"fragbomb", "firebombs_lockon"}}}) {}

void GE_Hero_Bombardier::initEquipment() {
    GE_BaseHero::initEquipment();
    swapMaterialOnMeshPieceByName(BRAXOAssets::instance->mat_bombardierHead, "head");
}

void GE_Hero_Bombardier::update() {
    GE_BaseHero::update();
    if (_wpn) _wpn->weaponLead = trackTarget();
}

/// How far ahead of the target to aim. Movement along the line of fire needs no lead.
Vec3 GE_Hero_Bombardier::trackTarget() {
    constexpr float framesOfFlight = 190.f;
    if (!_aggressionTarget) {
        // Otherwise the first lead on a later target would include the distance between the old
        // target and the new one.
        _lasttargetPosition.reset();
        return Vec3(0.f);
    }
    const Vec3 now = _aggressionTarget->position();
    // A newly seen target counts as not having moved. One that moved 2 units since the last update
    // gets a lead of 380.
    const Vec3 lead = (now - _lasttargetPosition.value_or(now)) * framesOfFlight;
    _lasttargetPosition = now;
    const Vec3 lineOfFire = _currentWeaponRotation * engine::axis::forward;
    // Movement at 60 degrees to the line of fire keeps half of its lead, and movement straight
    // across keeps all of it.
    return lead * (1.f - std::abs(dot(engine::normalized(lead), lineOfFire)));
}
