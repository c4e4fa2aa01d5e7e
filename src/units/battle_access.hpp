#pragma once
#include "battle/fx_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"

// Short ways to the battle's services, for the sources of units, enemies, heroes and their effects.

inline GE_SubSys_FXManager& fxManager() {
    return *GE_SubSys_FXManager::instance;
}
inline GE_SubSys_UnitManager& unitManager() {
    return *GE_SubSys_UnitManager::instance;
}

/// A material for the dome and the particles that go with it.
enum class ExplosionLook { impact, electro, fire, horror, curse };

const engine::MaterialPtr& explosionMaterial(ExplosionLook look);
const engine::Template* explosionParticles(ExplosionLook look);
void explodeAt(Vec3 position, float scale, ExplosionLook look);

/// Additive, with feathered edges.
void drawGlowLine(Vec3 from, Vec3 to, float width, Color colorA, Color colorB, float linger, float fadeBy);
/// One frame of a repair gun's flickering beam.
void drawRepairBeam(Vec3 from, Vec3 to, Color color);
