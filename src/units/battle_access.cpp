/*
 * Picks the material and particles for an explosion look and hands explosions and glowing lines to
 * the effects manager. The asset and effects singletons must exist before these functions are
 * called, as they are dereferenced at once.
 */
#include "units/battle_access.hpp"

#include "units/combat_math.hpp"

const engine::MaterialPtr& explosionMaterial(ExplosionLook look) {
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    switch (look) {
    case ExplosionLook::impact: return assets.mat_impact;
    case ExplosionLook::electro: return assets.mat_electro;
    case ExplosionLook::horror: return assets.mat_horrorExplosion;
    case ExplosionLook::curse: return assets.mat_glowRed;
    // Takes fire, which has no case of its own.
    default: return assets.mat_fire;
    }
}

const engine::Template* explosionParticles(ExplosionLook look) {
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    switch (look) {
    case ExplosionLook::impact: return assets.fx_particleExplosionImpact;
    case ExplosionLook::electro: return assets.fx_particleExplosionElectro;
    // A curse shares the particles of horror and differs from it by its material.
    case ExplosionLook::horror:
    case ExplosionLook::curse: return assets.fx_particleExplosionHorror;
    default: return assets.fx_particleExplosionFire;
    }
}

void explodeAt(Vec3 position, float scale, ExplosionLook look) {
    fxManager().createExplosionAtLocation(position, scale, explosionMaterial(look), explosionParticles(look));
}

void drawGlowLine(Vec3 from, Vec3 to, float width, Color colorA, Color colorB, float linger, float fadeBy) {
    fxManager().addGradientGeometryLine(GE_SubSys_FXManager::blendMode::addMode, from, to, width, colorA, colorB,
                                        linger, fadeBy, true);
}

void drawRepairBeam(Vec3 from, Vec3 to, Color color) {
    constexpr float greatestWidth = 7.f;
    // Each call draws a new width from 0 up to 7 and a separate brightness for each colour, so a
    // roll of 0.5 gives a width of 3.5. Separate statements fix the order of the rolls, which
    // would be unspecified among the arguments of one call.
    const float width = greatestWidth * roll();
    const Color colorA = color * roll();
    const Color colorB = color * roll();
    fxManager().addGradientGeometryLine(GE_SubSys_FXManager::blendMode::addMode, from, to, width, colorA, colorB, 1.f,
                                        0.f, false);
}
