/*
 * Remembers where enemies walk and what hurts them, so that tower sites can be compared. The
 * constructor cuts each road into even steps, and watch, called over and over, adds up the health
 * seen on each road while older sightings fade. exposure combines that traffic with the guards
 * reported through noteGuard, favouring busy roads that are poorly covered.
 */
#include "playtest/bot/scout.hpp"

#include <algorithm>

#include "battle/unit_manager.hpp"
#include "enemies/enemy.hpp"
#include "units/hq.hpp"

namespace playtest {
namespace {

constexpr float stepLength = 40.f;
// About 138 looks halve an old sighting.
constexpr float memoryKeptPerLook = 0.995f;
/// A road on which nothing has been seen yet still counts for this much of an even share.
constexpr float quietRoadWeight = 0.45f;
// A guard of 1500 divides a road's weight by 2, one of 3000 by 3.
constexpr float guardThatHalvesNeed = 1500.f;

GE_BaseEnemy& asEnemy(const Ref<GE_BaseUnit>& unit) {
    return static_cast<GE_BaseEnemy&>(*unit);
}

}  // namespace

Scout::Scout() {
    for (const WaypointPath& path : GE_SubSys_UnitManager::instance->getMapPaths()) {
        std::vector<Vec3>& steps = _roads[path->front().pathID].steps = {path->front().nodePosition};
        // What is left before a waypoint carries over: with waypoints 100 apart, steps fall at 0,
        // 40 and 80, and the next one heads from 80 to the following waypoint.
        for (const GE_PathWayPoint& waypoint : *path)
            while (distance(steps.back(), waypoint.nodePosition) > stepLength)
                steps.push_back(engine::moveTowards(steps.back(), waypoint.nodePosition, stepLength));
    }
}

void Scout::watch() {
    // Everything fades by the same factor before the new health is added, so the shares stay
    // comparable. An enemy counts again at each look, so one that lives long weighs more.
    _healthSeen *= memoryKeptPerLook;
    _airborneHealth *= memoryKeptPerLook;
    for (float& taken : _damageTaken) taken *= memoryKeptPerLook;
    for (auto& [id, road] : _roads) road.traffic *= memoryKeptPerLook;

    for (const Ref<GE_BaseUnit>& unit : GE_SubSys_UnitManager::instance->getEnemies()) {
        const GE_BaseEnemy& enemy = asEnemy(unit);
        const float health = std::max(0.f, enemy.getHealth());
        _healthSeen += health;
        _airborneHealth += enemy.airBourne ? health : 0.f;
        _damageTaken[static_cast<int>(dmgType::physical)] += health * enemy.damageTaken(dmgType::physical);
        _damageTaken[static_cast<int>(dmgType::energy)] += health * enemy.damageTaken(dmgType::energy);
        _damageTaken[static_cast<int>(dmgType::fire)] += health * enemy.damageTaken(dmgType::fire);
        if (const auto road = _roads.find(enemy.pathID); road != _roads.end()) road->second.traffic += health;
    }
}

float Scout::lengthWithin(const Road& road, Vec3 place, float range) {
    const auto isNear = [&](Vec3 step) { return engine::sqrDistance(step, place) < range * range; };
    // Five steps in range count as a length of 200.
    return stepLength * static_cast<float>(std::ranges::count_if(road.steps, isNear));
}

float Scout::exposure(Vec3 place, float range) const {
    float sum = 0.f;
    for (const auto& [id, road] : _roads) {
        // With two roads and all traffic on one, the weights are 1.225 and 0.225.
        const float weight = quietRoadWeight / static_cast<float>(_roads.size()) + road.traffic / _healthSeen;
        sum += lengthWithin(road, place, range) * weight / (1.f + road.guard / guardThatHalvesNeed);
    }
    return sum;
}

void Scout::noteGuard(Vec3 place, float range, float strength) {
    // A straight road through the centre is about two ranges long inside the circle and gets the
    // full strength; half that length gets half.
    for (auto& [id, road] : _roads) road.guard += strength * lengthWithin(road, place, range) / (2.f * range);
}

void Scout::forgetGuards() {
    for (auto& [id, road] : _roads) road.guard = 0.f;
}

GE_BaseEnemy* Scout::mostThreateningEnemy() {
    const GE_SubSys_UnitManager& units = *GE_SubSys_UnitManager::instance;
    if (!units.getHQ()) return nullptr;
    GE_BaseEnemy* nearest = nullptr;
    const auto gap = [&](const GE_BaseEnemy& enemy) {
        return engine::sqrDistance(enemy.groundPosition, units.getHQ()->position());
    };
    // Enemies that pay no kill money are passed over; with none left the result is null.
    for (const Ref<GE_BaseUnit>& unit : units.getEnemies())
        if (!unit->isDead() && asEnemy(unit).killMoney > 0 && (!nearest || gap(asEnemy(unit)) < gap(*nearest)))
            nearest = &asEnemy(unit);
    return nearest;
}

}  // namespace playtest
