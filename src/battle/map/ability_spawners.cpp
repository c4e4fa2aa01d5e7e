/*
 * Carries out the battle's abilities: it finds a target, creates an object from a prefab or takes
 * one from a pool, and sets it up before handing it on. Targeted abilities go through pickEnemy or
 * pickAlly and report a missing target through their return value, so the caller can tell that
 * nothing happened. Both kinds of long-range missile share launchFromOrbit, and a bomb strike
 * marks each impact with a warning blip.
 */
#include "battle/fx_manager.hpp"
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "enemies/effects/entrail.hpp"
#include "enemies/effects/shrapnel.hpp"
#include "enemies/forces/blast_wave.hpp"
#include "enemies/forces/constant_field.hpp"
#include "enemies/forces/sat_cannon.hpp"
#include "enemies/projectiles/land_mine.hpp"
#include "enemies/projectiles/missile.hpp"
#include "enemies/projectiles/mortar_shell.hpp"
#include "enemies/projectiles/warning_blip.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/tools.hpp"
#include "heroes/affectors/curses.hpp"
#include "heroes/affectors/shields.hpp"
#include "heroes/hero.hpp"
#include "units/towers/tower.hpp"
#include "units/vehicles/chopper.hpp"
#include "units/vehicles/defender_mine.hpp"

namespace {

// Applies to the fallback search around the ground location; a unit directly under the tap is
// taken at any distance from it.
constexpr float pickRadius = 250.f;
constexpr float satCannonRadius = 200.f;

constexpr float missileHeight = 5000.f;
constexpr float missileHaste = 2.5f;
constexpr float hellRocketDamage = 3500.f;

constexpr float bombScatter = 250.f;
constexpr float bombHeight = 2500.f;
constexpr float bombSpacing = 250.f;
constexpr float deathpocalypseBoost = 1.33f;

constexpr float chopperApproach = 250.f;

const BRAXOAssets& assets() {
    return *BRAXOAssets::instance;
}

// Starts the missile high above the map's origin, not above its target, with its nose straight
// down. The body has to be placed and turned first, because launch is given that position and
// rotation. A spread of 1000 gives starting heights from 5000 to 6000, which keeps missiles fired
// together apart.
void launchFromOrbit(GE_LongRangeMissile& missile, float heightSpread, GE_BaseUnit* target, GE_BaseUnit* owner) {
    SceneObject& body = missile.object();
    body.setPosition({0.f, missileHeight + heightSpread * engine::random().value(), 0.f});
    body.lookAt({0.f, -1.f, 0.f});
    missile.launch(body.position(), body.rotation(), target, missileHaste, missileHaste, owner, Vec3(0.f));
}

// Null for an unknown type. For "deathpocalypse" the second draw is made only when the first one
// fails, so the chances are 33% fire, about 22% electro (0.67 * 0.33) and about 45% frag. The
// named types draw no random number.
const engine::Template* bombOfType(std::string_view type) {
    constexpr float third = 0.33f;
    const bool any = type == "deathpocalypse";
    if (type == "fire" || (any && engine::random().value() < third)) return assets().projectile_fireBomb;
    if (type == "electro" || (any && engine::random().value() < third)) return assets().projectile_electroBomb;
    return type == "frag" || any ? assets().projectile_impactBomb : nullptr;
}

// Falls back to the number, so that the log still shows something useful for a value without an
// enumerator.
template <class Enum>
std::string describeType(Enum type) {
    const std::string_view name = engine::enumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

GE_BaseUnit* GE_GameMap::pickEnemy(Vec3 location, Vec3 screenPosition) const {
    GE_BaseUnit* tapped = _unitManager->findEnemyByScreenPosition(screenPosition);
    return tapped ? tapped : _unitManager->getClosestEnemyToLocationWithMaxRadius(location, pickRadius);
}

GE_BaseUnit* GE_GameMap::pickAlly(Vec3 location, Vec3 screenPosition) const {
    GE_BaseUnit* ally = _unitManager->findUnitAtScreenPosition(screenPosition);
    if (!ally) ally = _unitManager->getClosestHCAllyToLocationWithMaxRadius(location, pickRadius, nullptr);
    const auto* tower = dynamic_cast<const GE_BaseTower*>(ally);
    // The test also covers a tapped tower: tapping an empty build point gives null and does not go
    // on to look for another ally nearby.
    return tower && !tower->hasInstallation() ? nullptr : ally;
}

bool GE_GameMap::shieldHCAllyLocation(Vec3 inLocation, Vec3 inScreenPosition, GE_BaseHero* /*inHero*/, int inRank,
                                      float inLifespan) {
    GE_BaseUnit* ally = pickAlly(inLocation, inScreenPosition);
    if (ally) ally->addAffector(makeAffector<GE_UnitAffector_HCIBasicShield>(inLifespan, inRank));
    // False means that no ally was found and no shield was given.
    return ally != nullptr;
}

GE_DefenderMine* GE_GameMap::spawnDefenderMineAtLocation(Vec3 inLocation, GE_BaseHero* /*heroUnit*/,
                                                         Vec3 inScreenPosition) {
    GE_BaseUnit* ally = pickAlly(inLocation, inScreenPosition);
    if (!ally) return nullptr;
    auto* mine = dynamic_cast<GE_DefenderMine*>(
        _unitManager->spawnHCIVehicle(assets().dovavodu_defenderMine, ally->position() + Vec3(0.f, 100.f, 0.f)));
    // The cast gives null both for a failed spawn and for a vehicle of another class.
    if (!mine) return nullptr;
    mine->spawnerUnit = ally;
    // The link goes both ways: the mine knows its unit, and a hero or tower knows its mine. Other
    // kinds of ally get the mine but are not told of it.
    if (auto* hero = dynamic_cast<GE_BaseHero*>(ally)) hero->setDefenderMine(mine);
    if (auto* tower = dynamic_cast<GE_BaseTower*>(ally)) tower->setDefenderMine(mine);
    return mine;
}

bool GE_GameMap::ruinEnemyAtLocation(Vec3 inLocation, Vec3 inScreenPosition, float inDuration, float inDMG) {
    GE_BaseUnit* enemy = pickEnemy(inLocation, inScreenPosition);
    if (enemy) enemy->ruin(inDuration, inDMG);
    return enemy != nullptr;
}

bool GE_GameMap::markEnemy(Vec3 inLocation, Vec3 inScreenPosition, GE_BaseHero* /*inHero*/, float inLifespan) {
    GE_BaseUnit* enemy = pickEnemy(inLocation, inScreenPosition);
    if (enemy) enemy->addAffector(makeAffector<GE_UnitAffector_Mark>(inLifespan));
    return enemy != nullptr;
}

bool GE_GameMap::spawnLRMAtLocation(Vec3 inLocation, Vec3 inScreenPosition, GE_BaseHero* inHero, float lrmDMG) {
    GE_BaseUnit* enemy = pickEnemy(inLocation, inScreenPosition);
    // The missile is created only once there is an enemy, so a missed tap leaves no stray object
    // behind.
    auto* missile = enemy ? createTypedObjectFromPrefab<GE_LongRangeMissile>(assets().projectile_LRM) : nullptr;
    if (!missile) return false;
    // Sets the fire damage alone; the physical and energy damage stay as the prefab has them,
    // unlike in spawnHellRocketAtTarget.
    missile->dmgFire = lrmDMG;
    launchFromOrbit(*missile, 1000.f, enemy, inHero);
    return true;
}

bool GE_GameMap::initiateSatCannon(Vec3 inLocation, GE_BaseHero* /*inHero*/, float inLifespan) {
    // The targets are gathered once, before the cannon exists, so an enemy that walks into the
    // circle later is not on the list handed over.
    GE_SubSys_UnitManager::Units targets;
    for (const auto& enemy : _unitManager->getEnemies()) {
        // Compares squares to avoid a root: the limit is 40000, and an enemy exactly 200 away is
        // left out.
        if (engine::sqrDistance(enemy->groundPosition, inLocation) < satCannonRadius * satCannonRadius)
            targets.push_back(enemy);
    }
    auto* cannon =
        targets.empty() ? nullptr : createTypedObjectFromPrefab<GE_DynamicForce_SatCannon>(assets().dynForce_satCannon);
    if (!cannon) return false;
    cannon->lifeSpan = inLifespan;
    cannon->object().setPosition({inLocation.x, 0.1f, inLocation.z});
    cannon->setTargetUnits(targets);
    return true;
}

void GE_GameMap::createRockethell(int numRockets) {
    const auto& enemies = _unitManager->getEnemies();
    // The list is tested before every draw, so the random pick is not asked to choose from
    // nothing. Each rocket draws afresh, and several may go to the same enemy.
    for (int i = 0; i < numRockets && !enemies.empty(); ++i)
        spawnHellRocketAtTarget(QVTools::getRandomElementFromList(enemies));
}

void GE_GameMap::spawnHellRocketAtTarget(GE_BaseUnit* inTarget) {
    auto* missile = createTypedObjectFromPrefab<GE_LongRangeMissile>(assets().projectile_LRM);
    if (!missile) return;
    // Clears the prefab's other damage, so that the rocket deals its 3500 as fire alone.
    missile->dmgPhysical = missile->dmgEnergy = 0.f;
    missile->dmgFire = hellRocketDamage;
    missile->AOERadius *= 0.5f;
    missile->object().setLocalScale(missile->object().localScale() * 0.5f);
    // The wider spread, from 5000 to 7500, staggers a volley more than a single missile needs. No
    // owner is passed.
    launchFromOrbit(*missile, 2500.f, inTarget, nullptr);
}

void GE_GameMap::spawnBombStrikeAtLocation(Vec3 inLocation, std::string_view inType, int numBombs) {
    for (int i = 0; i < numBombs; ++i) {
        const Vec2 scatter = Vec2{MathLib::rsplit(), MathLib::rsplit()} * bombScatter;
        // Chosen anew for each bomb, so one "deathpocalypse" strike mixes the types. A bad type
        // already ends the loop in the first round, before anything is spawned.
        const engine::Template* prefab = bombOfType(inType);
        if (!prefab) return engine::log::error("spawnBombStrikeAtLocation > bad bomb type: {}", inType);

        const Ref bomb = createTypedObjectFromPrefab<GE_MortarShell>(prefab);
        if (inType == "deathpocalypse") {
            // Raises all three kinds of damage by a third, so 300 becomes 399, whichever bomb was
            // drawn.
            for (float* damage : {&bomb->dmgPhysical, &bomb->dmgEnergy, &bomb->dmgFire}) *damage *= deathpocalypseBoost;
        }
        // Stacks the bombs so that they come down one after another: the first starts 2500 to 2625
        // above the location, the second 2750 to 2875. The random part is at most half the
        // spacing, so the order holds and neighbours are at least 125 apart.
        const float height = bombSpacing * (0.5f * engine::random().value() + static_cast<float>(i)) + bombHeight;
        bomb->object().setPosition(inLocation + Vec3(scatter.x, height, scatter.y));
        // Has to follow setPosition, since the blip marks the scattered spot of this bomb and not
        // the centre of the strike.
        createGroundWarningBlipAtLocation(bomb->position(), true);
    }
}

GE_groundTargetWarningBlip* GE_GameMap::createGroundWarningBlipAtLocation(Vec3 inPosition, bool inUseTimer) {
    const Ref blip = createTypedObjectFromPrefab<GE_groundTargetWarningBlip>(assets().mapHUD_groundTargetWarningBlip);
    // Ignores the given height, so a caller can pass the position of something still high in the
    // air and get a mark near the ground.
    blip->object().setPosition({inPosition.x, 0.5f, inPosition.z});
    blip->useTimer = inUseTimer;
    return blip;
}

GE_LandMine* GE_GameMap::deployLandMine(Vec3 inLocation) {
    const Ref mine = createTypedObjectFromPrefab<GE_LandMine>(assets().projectile_landMine);
    // At slightly different heights, so that mines laid on one spot do not flicker through each other.
    mine->object().setPosition(inLocation + Vec3(0.f, 3.f * engine::random().value(), 0.f));
    return mine;
}

GE_LandMine* GE_GameMap::deployFireMine(Vec3 inLocation) {
    const Ref mine = createTypedObjectFromPrefab<GE_LandMine>(assets().projectile_fireMine);
    mine->object().setPosition(inLocation);
    return mine;
}

GE_DynamicForce_ConstantField* GE_GameMap::spawnConstantFieldAtLocation(Vec3 inLocation, GE_BaseUnit* /*inUnit*/,
                                                                        ENUM_FieldType inType) {
    // Stays null for a value outside the enumeration, which then ends in the same error as a pool
    // with nothing to give.
    QVObjectPool* pool = nullptr;
    switch (inType) {
    case ENUM_FieldType::disruption: pool = _objPool_disruptionFields.get(); break;
    case ENUM_FieldType::quantum: pool = _objPool_quantumFields.get(); break;
    case ENUM_FieldType::cloak:
    case ENUM_FieldType::enemyCloak: pool = _objPool_cloakingFields.get(); break;
    }
    auto* field = pool ? pool->getAvailableObject<GE_DynamicForce_ConstantField>() : nullptr;
    if (!field) {
        engine::log::error("couldn't make GE_DynamicForce_ConstantField type: {}", describeType(inType));
        return nullptr;
    }
    field->object().setPosition(inLocation);
    // Must be set on every use: both cloaking types draw from one pool, so the field may last have
    // served as the other. Place and type come before updateNearbyUnits, so that it does not work
    // with those of the previous use.
    field->fieldType = inType;
    field->updateNearbyUnits();
    return field;
}

GE_DynamicForce_BlastWave* GE_GameMap::spawnBlastWave(Vec3 inLocation, ENUM_WaveType inType) {
    // Teleport is a named type but is refused here as well; the second test catches numbers that
    // match no enumerator.
    if (inType == ENUM_WaveType::teleport || engine::enumName(inType).empty()) {
        engine::log::error("spawnBlastWave > bad wave type: {}", describeType(inType));
        return nullptr;
    }
    const Ref wave = createTypedObjectFromPrefab<GE_DynamicForce_BlastWave>(assets().dynForce_fluxShockwave);
    wave->setWaveType(inType);
    wave->object().setPosition(inLocation);
    return wave;
}

void GE_GameMap::genExplosiveGibs(Vec3 inPosition, int numGibs, float inDMG) {
    for (int i = 0; i < numGibs; ++i) {
        // Between 0.8 and 1.8, so each gib flies upwards whatever its sideways push; after the
        // factor of 1.33 the upward part is about 1.06 to 2.39.
        const float lift = engine::random().value() + 0.8f;
        const Ref gib = createTypedObjectFromPrefab<GE_ExplodedShrap>(
            QVTools::getRandomElementFromList(assets().shrap_horror_meaty));
        gib->object().setLayer(engine::Layer::nonRenderShrap);
        gib->isExplosive = true;
        gib->explosiveFireDMG = inDMG;
        gib->setForce(Vec3{MathLib::rsplit(), lift, MathLib::rsplit()} * 1.33f);
        GE_SubSys_FXManager::scatterAround(gib->object(), inPosition, engine::random());
        _fxManager->attachDebrisTrail(gib->object())->useSmokeyPuffs = true;
    }
}

void GE_GameMap::spawnAirSupportAtLocation(Vec3 inLocation, GE_BaseHero* heroUnit, float duration) {
    const float beyondEdge = _camera.limits().xLimitZoomedIn + chopperApproach;
    // Enters on the hero's side of the map, 250 beyond the camera's limit: with a limit of 1000, a
    // hero at x = -300 brings it in at -1250. A hero at exactly 0 counts as being on the positive
    // side.
    const Vec3 entry{heroUnit->x() < 0.f ? -beyondEdge : beyondEdge, 0.f, 0.f};
    auto* chopper = dynamic_cast<GE_HCChopper*>(_unitManager->spawnHCIVehicle(assets().dovavodu_chopper, entry));
    if (!chopper) return;
    chopper->setTargetPosition(inLocation);
    chopper->supportTimer = duration;
    chopper->spawnerUnit = heroUnit;
}
