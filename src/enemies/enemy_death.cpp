/*
 * Handles an enemy's death: successors, flying gibs, rewards and the dissolve. killUnit is the way
 * in. Without the effect it runs straight through; with it, StartDying swaps the shaders, update
 * then calls dissolve in each frame, and a full slice leads back to killUnit with the stored
 * killer. _isDying tells the two passes apart, and rewards and the base kill wait for the last.
 */
#include "battle/game_map.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/math_lib.hpp"
#include "framework/sound_manager.hpp"
#include "heroes/hero.hpp"
#include "menu/widgets/filled_sprite.hpp"
#include "services/achievements.hpp"
#include "units/battle_access.hpp"
#include "units/weapons/weapon.hpp"

namespace {

/// Materials that are drawn later than this are see-through, and stay so while they dissolve.
constexpr int lastSolidQueue = 2750;

}  // namespace

// An enemy that dissolves comes through here twice, at the start and at the end, and bursts both times.
void GE_BaseEnemy::killUnit(GE_BaseUnit* killedBy) {
    if (_isDead) return;
    // Only on the first pass, so successors appear at the moment of death and not after the
    // dissolve.
    if (!_isDying) transformIntoSuccessors();
    dropHQWarning();
    // The pointer is cleared as it is taken, so the second pass finds no bar to destruct.
    if (UIO_FilledSprite* bar = std::exchange(_healthBar, nullptr)) bar->destruct();
    burst(killedBy);

    // Returns with _isDead still unset, which is what lets the second pass in. isDead() is already
    // true by then through _isDying.
    if (_playDyingEffect && !_isDying) {
        _killedBy = killedBy;
        return StartDying();
    }
    if (!std::exchange(_hasGivenKillMoney, true)) payRewards();
    AchievementManager::AchievementKillEnemy();
    GE_BaseUnit::killUnit(nullptr);
}

void GE_BaseEnemy::transformIntoSuccessors() {
    // The list is emptied before anything spawns, so no later call can spawn the same successors
    // again.
    for (const engine::Template* prefab : std::exchange(transformationUnits, {})) {
        GE_BaseEnemy* successor = spawnSuccessor(prefab, position());
        if (!successor) continue;
        // The base values are not handed on, so the successors' own successors never stop to fight.
        successor->heroAggression = heroAggressionBase;
        successor->towerAggression = towerAggressionBase;
    }
}

GE_BaseEnemy* GE_BaseEnemy::spawnSuccessor(const engine::Template* prefab, Vec3 place) const {
    GE_BaseEnemy* successor = prefab ? unitManager().spawnEnemyFromPrefab(prefab, pathID) : nullptr;
    if (!successor) return nullptr;
    successor->waypointIndex = waypointIndex;
    successor->setPosition(place);
    // Must follow setPosition, as setHQMode works out the starting angle round the HQ from where
    // the successor stands.
    if (isThreateningHQ()) successor->setHQMode();
    return successor;
}

void GE_BaseEnemy::burst(GE_BaseUnit* killedBy) {
    enum class Trail { none, line, smoke, puffs };
    const Vec3 centre = hitPoint();
    const Vec3 bias = killedBy ? killedBy->getGibForceBias(this) : Vec3(0.f);
    // Without a killer only the enemy's own multiplier counts: at 0.25, pieces with a line trail
    // get 4 * 0.25 = 1.
    const float force = (killedBy ? killedBy->getGibExplosiveBonus() : 0.f) + baseExplosiveMultiplier;
    const auto scatterGibs = [&](int count, float forceFactor, Trail trail) {
        if (count <= 0) return;
        fxManager().createShrapExplosionAt(centre, count, forceFactor * force, gibType, bias, trail == Trail::smoke,
                                           trail == Trail::line, trail == Trail::puffs, false);
        // Trailed pieces come out of the total. With the defaults, 10 - 3 - 1 leaves 6 plain
        // pieces. The member itself shrinks, so the second burst of a dissolving enemy has 2 plain
        // ones, and a total of zero or less throws none.
        if (trail != Trail::none) shrapNum -= count;
    };
    scatterGibs(numLineEntrails, 4.f, Trail::line);
    scatterGibs(numSmokeEntrails, 5.f, Trail::smoke);
    if (numSmokeEntrails > 0) GE_GameMap::instance->shakeCamera(10.f);
    scatterGibs(numSmokeyPuffEmitters, 3.f, Trail::puffs);
    scatterGibs(shrapNum, 3.f, Trail::none);

    if (const GE_BaseWeapon* weapon = killedBy ? killedBy->weapon() : nullptr; weapon && weapon->gibsThrown() > 0.f)
        GE_GameMap::instance->genExplosiveGibs(centre, engine::truncToInt(weapon->gibsThrown()), killedBy->unitDPS());
    // No enemy leaves a stain smaller than this, whatever its template asks.
    fxManager().createSplatterAtLocation(centre, std::max(splatterScale, 1.25f));
}

void GE_BaseEnemy::payRewards() {
    // The sound belongs to the hero who hit last, who need not be the killer passed to killUnit.
    if (auto* hero = dynamic_cast<GE_BaseHero*>(_lastSourceUnit.get())) hero->triggerAfterKillingSound();
    QVSoundManager::instance->playSoundByName(MathLib::maybe(engine::showRandom()) ? "splat" : "splat2", false, 1.f, false);
    GE_GameMap::instance->giveKillMoney(killMoney);
    // Half the money, scaled: 20 money at a modifier of 1.5 gives 15 XP.
    GE_GameMap::instance->giveXP(engine::roundToInt(0.5f * baseXPModifier * static_cast<float>(killMoney)));
    if (explodeOnDeath) explodeAt(hitPoint(), 1.f, ExplosionLook::impact);
}

void GE_BaseEnemy::StartDying() {
    if (!_playDyingEffect) return;
    // From here isDead() is true and update only dissolves, so the weapon and flashes have to be
    // put to rest now.
    _isDying = true;
    // Nothing updates the flashes from here on, so they must not be left showing.
    if (_wpn) _wpn->idle();
    // Done before the loop below changes the shaders.
    updateMaterials(false);
    _hitFlash.unlinkAll();

    const BRAXOAssets& assets = *BRAXOAssets::instance;
    for (auto* renderer : object().findAllInChildren<engine::MeshRenderer>()) {
        if (!renderer->sharedMaterial()) continue;
        engine::Material& material = renderer->ownMaterial();
        material.shader = material.queue() > lastSolidQueue ? assets.deadUnitDisolveShaderTransparent
                                                            : assets.deadUnitDisolveShaderDiffuse;
        _dissolvingMaterials.push_back(renderer->sharedMaterial());
    }
}

void GE_BaseEnemy::dissolve() {
    // At a speed of 1.5 the slice is full after two thirds of a second.
    _sliceAmount += engine::clock::delta() * _dyingEffectSpeed;
    for (const engine::MaterialPtr& material : _dissolvingMaterials) material->setFloat("dissolve", _sliceAmount);
    if (_sliceAmount >= 1.f) killUnit(_killedBy);
}
