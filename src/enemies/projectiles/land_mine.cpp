/*
 * Lies in wait and, on each unpaused frame, rebuilds a list of ground enemies within 300 units and
 * takes the first one on it within 150 as its victim. The victim takes half of the summed damage
 * directly, and detonate() then runs impact() for the splash and destruct() for the removal. Calls
 * to supercharge() before that raise the level that scales the splash, but not the direct hit.
 */
#include "enemies/projectiles/land_mine.hpp"

#include <algorithm>

#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_LandMine);

namespace {

constexpr float triggerDistance = 150.f;
constexpr float watchDistance = 300.f;

}  // namespace

void GE_LandMine::describe(engine::Fields<GE_LandMine>& fields) {
    fields.inherit<GE_BaseProjectile>();
    fields.optional("dmgType", &GE_LandMine::dmgType);
    fields.required("superChargeCylinder", &GE_LandMine::superChargeCylinder);
}

void GE_LandMine::update() {
    GE_BaseProjectile::update();
    if (QVTime::deltaTime == 0.f) return;
    updateNearTargets();
    GE_BaseUnit* victim = firstWithin(triggerDistance, _targetUnitsNear);
    if (!victim) return;
    victim->dealDamage((dmgPhysical + dmgEnergy + dmgFire) * 0.5f, dmgType, nullptr);
    detonate();
}

void GE_LandMine::updateNearTargets() {
    _targetUnitsNear.clear();
    const Vec3 here = position();
    for (GE_BaseUnit* enemy : unitManager().getEnemies())
        if (enemy && !enemy->airBourne && engine::sqrDistance(enemy->position(), here) < square(watchDistance))
            _targetUnitsNear.push_back(enemy);
}

void GE_LandMine::impact() {
    // The base call below sets this flag, so a second impact adds no second splash.
    if (_didImpact) return;
    GE_BaseProjectile::impact();
    splash(ENUM_targetFaction::enemies, false, superchargeLevel + 1.f);
    showExplosion();
}

void GE_LandMine::supercharge(float blackhatLevel) {
    constexpr float boostPerLevel = GE_GameConst::getSkillVal_blackHatMaxBoost();

    // The cap is boostPerLevel * (1 + level) and never falls: a boost of 0.5 at level 2 makes it
    // 1.5.
    superchargeMax = std::max(superchargeMax, boostPerLevel + boostPerLevel * blackhatLevel);
    superchargeLevel = std::min(superchargeMax, superchargeLevel + (0.05f * blackhatLevel + 0.1f) * QVTime::deltaTime);
    if (superchargeLevel > 0.f)
        superChargeCylinder->setLocalScale({0.05f, 0.1f + 0.65f * superchargeLevel / superchargeMax, 0.05f});
}

void GE_LandMine::destruct() {
    if (auto* hero = dynamic_cast<GE_BaseHero*>(projectileOwner.get())) hero->removeLandMineFromList(this);
    GE_BaseProjectile::destruct();
}
