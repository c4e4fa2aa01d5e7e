/*
 * Replaces single steps of the base weapon's firing cycle: how a round lands, or how a shot looks.
 * `fire` still decides when a round is due, and runs the effects before `dischargeRound`. A class
 * that uses neither `strike` nor `roundMultiplier` gives up criticals and bonuses, and one that
 * throws its own projectile has to clear the flat bonus itself.
 */
#include "units/weapons/special_weapons.hpp"

#include <algorithm>

#include "enemies/projectiles/grenades.hpp"
#include "engine/resources/fields.hpp"
#include "framework/core_system.hpp"
#include "framework/tools.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

ENGINE_COMPONENT(GE_WeaponGeneric_SingleCannon);
ENGINE_COMPONENT(GE_WeaponGeneric_ElectroRay);
ENGINE_COMPONENT(GE_Weapon_EmptyHanded);
ENGINE_COMPONENT(GE_Weapon_Eraser);
ENGINE_COMPONENT(GE_Weapon_Flux);
ENGINE_COMPONENT(GE_Weapon_Hottenschitzer);
ENGINE_COMPONENT(GE_DirectForceGrenadeLauncher);
ENGINE_COMPONENT(GE_Weapon_GrenadeLauncher);

namespace {

constexpr float eraserBurstRadius = 250.f;

constexpr int chainArcs = 4;
constexpr float longestArc = 200.f;
constexpr float lossPerArc = 0.25f;
constexpr float leastShareOfChainTarget = 0.33f;

}  // namespace

void GE_WeaponGeneric_ElectroRay::doWeaponFX(GE_BaseUnit* target) {
    if (!target) return;
    const auto ray = [&] { drawRay(barrelExitPosition(), target->hitPoint(), 7, 10.f, MathLib::R45); };
    ray();
    // Each entry is a separate roll that must beat its odds, so a higher number makes that extra
    // ray rarer.
    for (const float odds : {0.5f, 0.8f, 0.9f, 0.9f})
        if (roll() > odds) ray();
}

void GE_Weapon_Eraser::dischargeRound(GE_BaseUnit* target) {
    if (!target) return;
    strike(*target, roundMultiplier(roll(), criticalFactor));
    // The splash is for kills alone. It uses the plain damage values, since the multiplier and the
    // flat bonus went into `strike`.
    if (!target->isDead()) return;
    const Vec3 burst = target->hitPoint();
    unitManager().dealEnemySplashDamageAtLocation(burst, damage(dmgType::physical), damage(dmgType::energy),
                                                  damage(dmgType::fire), eraserBurstRadius, weaponOwner,
                                                  !target->airBourne, target->airBourne);
    explodeAt(burst, 5.f, ExplosionLook::electro);
}

void GE_Weapon_Flux::dischargeRound(GE_BaseUnit* target) {
    if (!target) return;
    target->dealDamageByType(0.f, damage(dmgType::energy), 0.f, weaponOwner);
    // Slowing and crippling are rolled separately, so one round can do both, either or neither.
    if (roll() > 0.96f) target->applySlow(0.33f, 1.f);
    if (roll() > 0.98f) target->cripple(1.f, 1.5f);
}

void GE_Weapon_Hottenschitzer::dischargeRound(GE_BaseUnit* target) {
    _currentDamage = damage(dmgType::energy);
    _hitTargets.clear();
    arcToAdditionalEnemy(chainArcs, target);
    // Each link has lowered the damage by a quarter of the full value. With 100 energy and two
    // links, the far one takes 100, the near one 75 and the target 50. After three links 25 would
    // be left, and the floor lifts that to 33.
    _currentDamage = std::max(_currentDamage, leastShareOfChainTarget * damage(dmgType::energy));
    if (target) target->dealDamageByType(0.f, _currentDamage, 0.f, weaponOwner);
}

int GE_Weapon_Hottenschitzer::arcToAdditionalEnemy(int arcNum, GE_BaseUnit* fromUnit) {
    // Zero still arcs, so a start at 4 allows up to five links.
    if (arcNum < 0 || !fromUnit) return -1;
    GE_BaseUnit* next = nextLink(*fromUnit);
    if (!next) return arcNum;
    // Recorded before the recursion, or a later link could come back to this unit.
    _hitTargets.push_back(next);
    arcToAdditionalEnemy(arcNum - 1, next);
    drawArc(fromUnit->hitPoint(), next->hitPoint());
    // Damage is dealt on the way back out of the recursion, which is why the last link found is
    // hit first and hardest.
    next->dealDamage(_currentDamage, dmgType::energy, weaponOwner);
    _currentDamage -= lossPerArc * damage(dmgType::energy);
    return arcNum - 1;
}

GE_BaseUnit* GE_Weapon_Hottenschitzer::nextLink(const GE_BaseUnit& fromUnit) const {
    for (GE_BaseUnit* unit : weaponOwner->getNearTargets()) {
        if (!unit || unit == &fromUnit || std::count(_hitTargets.begin(), _hitTargets.end(), unit) > 0) continue;
        // Every candidate also has to win a coin toss, so the chain varies and may end with
        // enemies still in reach. Distances are compared squared: 150 units gives 22500, under the
        // limit of 40000.
        if (roll() > 0.5f && engine::sqrDistance(unit->position(), fromUnit.position()) < square(longestArc))
            return unit;
    }
    return nullptr;
}

void GE_Weapon_Hottenschitzer::doWeaponFX(GE_BaseUnit* target) {
    if (target) drawArc(barrelExitPosition(), target->hitPoint());
}

void GE_Weapon_Hottenschitzer::drawArc(Vec3 from, Vec3 to) const {
    drawRay(from, to, 10, 16.f, MathLib::R45 * roll());
}

void GE_DirectForceGrenadeLauncher::describe(engine::Fields<GE_DirectForceGrenadeLauncher>& fields) {
    fields.inherit<GE_BaseWeapon>();
    fields.optional("projectileVel", &GE_DirectForceGrenadeLauncher::projectileVel);
    fields.optional("projectileVelRand", &GE_DirectForceGrenadeLauncher::projectileVelRand);
    fields.optional("yVel", &GE_DirectForceGrenadeLauncher::yVel);
    fields.optional("yVelRand", &GE_DirectForceGrenadeLauncher::yVelRand);
    fields.optional("projectileList", &GE_DirectForceGrenadeLauncher::projectileList);
}

void GE_DirectForceGrenadeLauncher::dischargeRound(GE_BaseUnit* target) {
    if (!target) return;
    const float multiplier = roundMultiplier(roll(), criticalFactor);
    const engine::Template* prefab =
        projectileList.empty() ? projectilePrefab : QVTools::getRandomElementFromList(projectileList);
    if (auto* grenade = parentSystem()->createTypedObjectFromPrefab<GE_Grenade>(prefab)) {
        // With the default values the speed lies between 15 and 30, if `roll` runs from 0 to 1.
        const float speed = projectileVel + projectileVelRand * roll();
        grenade->launchDirect(barrelExitPosition(), speed, target, 1.f, 1.f, weaponOwner, weaponLead);
        grenade->shove({0.f, yVel + yVelRand * roll(), 0.f});
        arm(*grenade, multiplier, 1);
    }
    // Cleared only after `arm` has read it, so that the bonus serves one round.
    _dmgBonusAdditional = 0.f;
}
