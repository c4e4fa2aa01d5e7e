/*
 * Sets up the recon hero's numbers and sounds, and draws a laser from its weapon when it attacks a
 * target. The beam's strength changes gradually, so it fades in and out.
 */
#include "heroes/classes/recon.hpp"

#include "engine/resources/fields.hpp"
#include "units/battle_access.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_Hero_Recon);

GE_Hero_Recon::GE_Hero_Recon()
    : GE_BaseHero({.heroClass = ENUM_HeroClass::recon,
                   .repairSpeed = 0.004f,
                   .shadowScale = 1.f,
                   .powerSounds = {{"cloak", "invisi_on"}, {"airSupport", "callDrone"}}}) {}

void GE_Hero_Recon::update() {
    constexpr float changePerFrame = 0.01f;
    GE_BaseHero::update();
    const bool isSniping = _aggressionTarget && _attackingTarget;
    // The step is per update and not per second: full strength takes 100 updates from zero.
    laserStrength = engine::clamp01(laserStrength + (isSniping ? changePerFrame : -changePerFrame));
    if (laserStrength > 0.f && _wpn) drawLaser();
}

void GE_Hero_Recon::drawLaser() {
    constexpr float reach = 1000.f;
    constexpr float width = 2.f;
    // A hero's weapon points down its own y axis.
    const Vec3 muzzle = _wpn->barrelExitPosition();
    const Vec3 end = muzzle - _wpn->object().up() * reach;
    // Strength scales only the red channel: at 0.5 the two colours have reds of 0.125 and 0.25.
    drawGlowLine(muzzle, end, width, {0.25f * laserStrength, 0.f, 0.f}, {0.5f * laserStrength, 0.f, 0.f}, 1.f, 0.f);
}
