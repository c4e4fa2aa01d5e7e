/*
 * Brings units into the battle, keeps them in lists by kind and side, and stores the map's paths.
 * Each spawn method passes its template through one checked function, then sets the unit up and
 * records it; clones are set up but not recorded. Removal strikes a unit from those lists and from
 * the selection. Waypoints have to be added before an enemy can spawn on their path. The update
 * sorts the enemies when due, then handles pointer and keys.
 */
#include "battle/unit_manager.hpp"

#include <algorithm>
#include <limits>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/template.hpp"
#include "framework/time.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/vehicles/vehicle.hpp"

ENGINE_COMPONENT(GE_SubSys_UnitManager);

namespace {

constexpr float secondsBetweenSorts = 1.5f;

void giveShadow(GE_BaseUnit& unit) {
    if (GE_Main::currentPerformanceSetting > GE_Main::performanceSetting::low) unit.createShadow();
}

}  // namespace

void GE_SubSys_UnitManager::init(QVCoreSystem* inParentSystem) {
    QVSubSystem::init(inParentSystem);
    instance = this;
}

void GE_SubSys_UnitManager::reset() {
    deselectUnits();
    // Drops only the manager's share of each path. One that is still held elsewhere through its
    // shared pointer lives on.
    _mapPaths.clear();
}

void GE_SubSys_UnitManager::update() {
    sortEnemiesWhenDue();
    reportIllegalPointerTarget();
    handleRightClick();
    handleHotkeys();
}

void GE_SubSys_UnitManager::sortEnemiesWhenDue() {
    _enemySortTimer += QVTime::deltaTime;
    if (_enemySortTimer <= secondsBetweenSorts) return;
    // Starts again from 0 and drops the excess. With frames of 0.4 s the sort comes every fourth
    // frame, at 1.6 s.
    _enemySortTimer = 0.f;
    // The highest metric comes first, and equals keep their order. Each entry is dereferenced, so
    // the list must hold no null.
    std::ranges::stable_sort(_enemies, std::greater(),
                             [](const Ref<GE_BaseUnit>& enemy) { return enemy->genericSortingMetric; });
}

template <class Kind>
Kind* GE_SubSys_UnitManager::spawn(const engine::Template* prefab, std::string_view operation,
                                   std::string_view kindName) {
    // The template is checked before anything is created, so a wrong or null one leaves no object
    // behind to remove.
    if (prefab && prefab->get<Kind>()) return createTypedObjectFromPrefab<Kind>(prefab);
    engine::log::error("GE_SubSys_UnitManager > {} - couldn't cast {} as {}", operation,
                       prefab ? prefab->name() : "nothing", kindName);
    return nullptr;
}

GE_BaseEnemy* GE_SubSys_UnitManager::spawnEnemyFromPrefab(const engine::Template* prefab, int pathID) {
    // Checked before the spawn, so an unknown path creates no enemy that would then have nowhere
    // to walk.
    if (!checkPathExists(pathID)) {
        engine::log::info("tried to spawn enemy on path: {} but that pathID doesn't exist on this map", pathID);
        return nullptr;
    }
    auto* enemy = spawn<GE_BaseEnemy>(prefab, "spawnEnemy", "GE_BaseEnemy");
    if (!enemy) return nullptr;

    GE_GameData::setEnemyDiscovered(*enemy);
    enemy->pathID = pathID;
    enemy->updateGibListFromPrefab();
    enemy->waypoints = getWaypointsForPathID(pathID);
    // Needs the waypoints assigned just above, since it puts the enemy at the first of them.
    enemy->jumptoWP(0);
    giveShadow(*enemy);
    enemy->setUnitManager(this);
    // Listed last, so whoever walks the list meets the enemy with its path and manager set.
    _enemies.emplace_back(enemy);
    return enemy;
}

GE_BaseTower* GE_SubSys_UnitManager::spawnTowerFromPrefab(const engine::Template* prefab) {
    auto* tower = spawn<GE_BaseTower>(prefab, "spawnTowerFromPrefab", "GE_BaseTower");
    if (!tower) return nullptr;
    tower->setUnitManager(this);
    _towers.emplace_back(tower);
    return tower;
}

GE_BaseHCIVehicle* GE_SubSys_UnitManager::spawnHCIVehicle(const engine::Template* prefab, Vec3 inLocation) {
    auto* vehicle = spawn<GE_BaseHCIVehicle>(prefab, "spawnHCIVehicle", "GE_BaseHCIVehicle");
    if (!vehicle) return nullptr;
    vehicle->setUnitManager(this);
    vehicle->setPosition(inLocation);
    giveShadow(*vehicle);
    _hciVehicles.emplace_back(vehicle);
    return vehicle;
}

GE_DovaVoduHQ* GE_SubSys_UnitManager::spawnHQ(const engine::Template* prefab) {
    auto* hq = spawn<GE_DovaVoduHQ>(prefab, "spawnHQ", "GE_DovaVoduHQ");
    if (!hq) return nullptr;
    hq->setUnitManager(this);
    // There is one place for an HQ: a second spawn takes it over, and the first is no longer known
    // here.
    _hq = hq;
    return hq;
}

GE_BaseHero* GE_SubSys_UnitManager::spawnHeroFromPrefab(const engine::Template* prefab) {
    return spawnHero(prefab, "spawnHeroFromPrefab", _heroes);
}

GE_BaseHero* GE_SubSys_UnitManager::spawnVillainFromPrefab(const engine::Template* prefab) {
    return spawnHero(prefab, "spawnVillainFromPrefab", _villains);
}

// Heroes and villains are built alike; the list passed in alone decides the side.
GE_BaseHero* GE_SubSys_UnitManager::spawnHero(const engine::Template* prefab, std::string_view operation, Units& side) {
    auto* hero = spawn<GE_BaseHero>(prefab, operation, "GE_BaseHero");
    if (!hero) return nullptr;
    giveShadow(*hero);
    hero->setUnitManager(this);
    side.emplace_back(hero);
    return hero;
}

// The body always comes from the scientist template, whichever hero is passed. That hero must not
// be null: his datafile and position are read.
GE_BaseHero* GE_SubSys_UnitManager::createScientistCloneOf(GE_BaseHero* inHero, bool hasCloneExpiry,
                                                           float durationModifier) {
    auto* clone = spawn<GE_BaseHero>(BRAXOAssets::instance->hero_scientist, "createScientistCloneOf", "GE_BaseHero");
    if (!clone) return nullptr;
    clone->doHeroAI = true;
    clone->isClone = true;
    clone->augmentCloneTimer(durationModifier);
    clone->hasCloneExpiry = hasCloneExpiry;
    clone->runAIDecisionsNextFrame();
    clone->setUnitName("clone");
    // Set before the equipment and skills are initialised, so that both start with the copied
    // hero's data in place.
    clone->datafile = inHero->datafile;
    // Switches off the object of the first box collider found, so that taps no longer meet it.
    if (auto* tapTarget = clone->object().findInChildren<engine::BoxCollider>()) tapTarget->object().setActive(false);

    clone->initEquipment();
    clone->initSkills(true);
    GE_GameMap::initHeroBasics(clone, inHero->position());
    giveShadow(*clone);
    return clone;
}

void GE_SubSys_UnitManager::removeObject(QVBaseObject* obj) {
    // Compares addresses only and calls nothing on the object, which matters when it is already
    // being destructed.
    const auto isRemoved = [obj](const GE_BaseUnit* unit) { return unit == obj; };
    for (Units* list : {&_enemies, &_villains, &_heroes, &_towers, &_hciVehicles, &_selectedUnits})
        std::erase_if(*list, isRemoved);
    // A level that begins in this same frame must not find the last one's HQ, fallen or not.
    if (isRemoved(_hq)) _hq = nullptr;
    // An ability cannot stay armed once its hero is gone, so it is cancelled along with him.
    if (_preppedHeroAbility && isRemoved(_preppedHeroAbility->heroUnit)) clearPreppedAbility();
}

GE_DovaVoduHQ* GE_SubSys_UnitManager::getHQ() const {
    return _hq;
}

GE_BaseHero* GE_SubSys_UnitManager::getHero(int heroSlot) const {
    // A slot is a position in the hero list, so removing a hero moves those behind him down by
    // one. With two heroes, slots 0 and 1 are filled and slot 2 gives null.
    if (heroSlot < 0 || heroSlot >= std::ssize(_heroes)) return nullptr;
    return static_cast<GE_BaseHero*>(_heroes[static_cast<std::size_t>(heroSlot)].get());
}

void GE_SubSys_UnitManager::addWaypoint(const GE_EditorWayPoint& inWP) {
    auto& path = _mapPaths[inWP.pathID];
    // Looking up a new path ID creates an empty entry, which gets its vector here. Waypoints are
    // kept in the order of the calls, so they must be added in walking order.
    if (!path) path = std::make_shared<std::vector<GE_PathWayPoint>>();
    path->push_back({.pathID = inWP.pathID, .nodeID = wpNodeIndex++, .nodePosition = inWP.object().position()});
}

std::vector<WaypointPath> GE_SubSys_UnitManager::getMapPaths() const {
    std::vector<WaypointPath> paths;
    // Copies the shared pointers, not the waypoints, so a waypoint added later to one of these
    // paths shows up in the result too.
    for (const auto& [pathID, path] : _mapPaths) paths.push_back(path);
    return paths;
}

// An unknown path is logged and gives null, so ask checkPathExists first, as the enemy spawn does.
WaypointPath GE_SubSys_UnitManager::getWaypointsForPathID(int inPath) const {
    if (const auto* path = _mapPaths.find(inPath)) return *path;
    engine::log::error("getWaypointsForPathID > no waypoints for path: {}", inPath);
    return nullptr;
}
