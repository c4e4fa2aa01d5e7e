/*
 * Stages a battle of steady size on a campaign level, so that frames measured at different moments
 * carry a like load. The constructor starts the mission, suspends its mission state, strengthens
 * the HQ and heroes, builds the towers and then plays warm-up frames. Those frames use the same
 * pair of calls as the benchmark's own loops: sustain, then a step of the driver. The counters of
 * spawned enemies and of frames run on from the warm-up into the caller's frames.
 */
#include "bench/staged_battle.hpp"

#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/random.hpp"
#include "playtest/bot/captain.hpp"
#include "playtest/missions.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"

namespace bench {
namespace {

constexpr int level = 15;
constexpr int towerCount = 20, topLevel = 3;
constexpr float roadside = 150.f;
constexpr float dropInSeconds = 8.f;
// A multiple of framesPerOrder: the warm-up gives orders at counts 0, 120 and 240, and the
// caller's first sustain, at count 360, gives them again.
constexpr int warmUpFrames = 360;
constexpr int framesPerOrder = 120;

constexpr std::array towerTypes{"gatling",    "pulseCannon", "rocket",    "shock",         "blamwitzer",
                                "omnicannon", "needler",     "AABattery", "disruptorchet", "velocadrone"};
constexpr std::array enemyTypes{"deathCod", "kaiserCrab", "deathCod_small", "helicrab",
                                "ultraCod", "deathCod",   "shanktopus",     "crabtaur"};

GE_SubSys_UnitManager& units() {
    return *GE_SubSys_UnitManager::instance;
}

}  // namespace

StagedBattle::StagedBattle(playtest::Driver& driver, int enemies) : _enemies(enemies) {
    playtest::startMission(driver, level, false);
    GE_SubSys_MissionManager::instance->setMissionState(GE_SubSys_MissionManager::missionState::suspended);
    driver.wait(dropInSeconds);
    units().getHQ()->setUnitHealth(std::numeric_limits<int>::max());
    // Comes after the drop-in wait because the list is read just once: a hero who joined it later
    // could still die.
    for (GE_BaseUnit* hero : units().getHeroes()) hero->setMayDie(false);
    buildTowers();
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        sustain();
        driver.step();
    }
}

void StagedBattle::buildTowers() {
    const std::vector<WaypointPath> paths = units().getMapPaths();
    for (std::size_t i = 0; i < towerCount; ++i) {
        const auto& path = *paths[i % paths.size()];
        // Spreads the towers along the path. With 42 points, tower 0 stands at point 1, tower 1 at
        // 3 and tower 19 at 39. Starting from 1 means there is always a point before it to take
        // the direction from; a path needs at least two points.
        const std::size_t at = 1 + (path.size() - 2) * i / towerCount;
        const Vec3 across =
            cross(engine::normalized(path[at].nodePosition - path[at - 1].nodePosition), engine::axis::up);
        GE_BaseTower& tower = *units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
        // Even and odd towers stand on opposite sides of the road.
        tower.setPosition(path[at].nodePosition + across * (i % 2 ? roadside : -roadside));
        // Ten types for twenty towers, so each type is built twice.
        tower.installTurretByName(towerTypes[i % towerTypes.size()], false, topLevel);
    }
}

void StagedBattle::spawnEnemy() {
    const std::vector<WaypointPath> paths = units().getMapPaths();
    const auto& path = *paths[_spawned % paths.size()];
    // The same count picks path and type, and goes up only here, after the path is chosen.
    // deathCod is listed twice, so it makes up a quarter of the spawns.
    const engine::Template* type =
        BRAXOAssets::instance->getEnemyTransformByLookup(enemyTypes[_spawned++ % enemyTypes.size()]);
    units()
        .spawnEnemyFromPrefab(type, path.front().pathID)
        ->jumptoWP(engine::random().range(0, static_cast<int>(path.size() * 3 / 4)));
}

// Refills the crowd on every call; the loop ends because each spawn lengthens the list of enemies.
// Orders and repairs come on the first call and on every 120th after it.
void StagedBattle::sustain() {
    while (std::ssize(units().getEnemies()) < _enemies) spawnEnemy();
    if (_frames++ % framesPerOrder != 0) return;
    playtest::leadHeroes();
    for (GE_BaseUnit* tower : units().getTowers())
        if (tower->hasWeapon()) static_cast<GE_BaseTower*>(tower)->repair(1.f, true);
}

}  // namespace bench
