/*
 * Answers where units are: which is nearest to a point, which lies under a screen point, and
 * whether a spot is free to walk to. The nearest searches show their lists to one tracker whose
 * radius shrinks as it finds closer units. The screen searches cast a ray from the map camera and
 * climb from the object hit to the unit that owns it. The move test joins distance checks with a
 * ray from above.
 */
#include <algorithm>

#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "framework/tools.hpp"
#include "units/towers/tower.hpp"

using engine::Layer;

namespace {

constexpr float rayLength = 10000.f;
constexpr float moveTestHeight = 1000.f;
constexpr float standingRoom = 30.f;
/// A tap on a tower's body meets the ground behind its foot.
constexpr float towerTapOffset = 50.f;

/// Keeps the nearest of the units it is shown, within a radius. Among equals the first wins.
class Nearest {
public:
    Nearest(Vec3 location, float radius) : _location(location), _sqrDistance(radius * radius) {}

    void consider(GE_BaseUnit& unit, Vec3 position) {
        const float sqrDistance = engine::sqrDistance(position, _location);
        // The radius shrinks to the best distance so far, so one comparison tests both range and
        // rank. With a radius of 100, a unit 60 away is taken, and one 80 away then fails because
        // 6400 is not below 3600.
        if (sqrDistance >= _sqrDistance) return;
        _sqrDistance = sqrDistance;
        _unit = &unit;
    }

    void consider(const GE_SubSys_UnitManager::Units& units, const GE_BaseUnit* excluded) {
        for (const auto& unit : units) {
            if (unit && unit != excluded) consider(*unit, unit->position());
        }
    }

    GE_BaseUnit* unit() const { return _unit; }

private:
    Vec3 _location;
    float _sqrDistance;
    GE_BaseUnit* _unit = nullptr;
};

bool isOpenGround(Vec3 point) {
    const engine::Ray fromAbove{point + engine::axis::up * moveTestHeight, -engine::axis::up};
    const auto hit =
        engine::raycast(fromAbove, rayLength, Layer::groundPlane | Layer::solidColliders | Layer::cantWalk);
    // The ray stops at its first hit, so a solid or unwalkable collider above the ground hides it
    // and the point is refused. The ground is known by its object's name alone: a miss or another
    // name counts as blocked.
    return hit && hit->object->name() == "groundCollider";
}

}  // namespace

GE_BaseTower* GE_SubSys_UnitManager::getClosestTowerToLocationWithMaxRadius(Vec3 inLocation, float inRadius,
                                                                            const GE_BaseUnit* inExcludedUnit) const {
    Nearest nearest(inLocation, inRadius);
    for (const auto& tower : _towers) {
        if (!tower || tower == inExcludedUnit || !tower->object().activeSelf()) continue;
        // Height is flattened to 0 and the foot shifted along z, so a tower at (10, 5, 20) is
        // measured from (10, 0, 70). The location passed in should lie on the ground at height 0
        // too, or its height adds to the distance.
        nearest.consider(*tower, {tower->x(), 0.f, tower->z() + towerTapOffset});
    }
    // The cast holds because only entries of the tower list were shown to the tracker.
    return static_cast<GE_BaseTower*>(nearest.unit());
}

GE_BaseUnit* GE_SubSys_UnitManager::getClosestHCAllyToLocationWithMaxRadius(Vec3 inLocation, float inRadius,
                                                                            const GE_BaseUnit* inExcludedUnit) const {
    Nearest nearest(inLocation, inRadius);
    for (const Units* side : {&_heroes, &_towers, &_hciVehicles}) nearest.consider(*side, inExcludedUnit);
    return nearest.unit();
}

GE_BaseUnit* GE_SubSys_UnitManager::getClosestEnemyToLocationWithMaxRadius(Vec3 inLocation, float inRadius) const {
    Nearest nearest(inLocation, inRadius);
    for (const Units* side : {&_enemies, &_villains}) nearest.consider(*side, nullptr);
    return nearest.unit();
}

GE_BaseUnit* GE_SubSys_UnitManager::findEntityByScreenPosition(Vec3 inPosition, engine::LayerMask hitMask) const {
    const auto hit = engine::raycast(GE_GameMap::instance->mapCamera->screenPointToRay(inPosition), rayLength, hitMask);
    return hit ? QVTools::findComponentInParentHeirarchy<GE_BaseUnit>(hit->object, &object()) : nullptr;
}

GE_BaseUnit* GE_SubSys_UnitManager::findUnitAtScreenPosition(Vec3 inPosition) const {
    return findEntityByScreenPosition(inPosition, Layer::unitSelection);
}

GE_BaseUnit* GE_SubSys_UnitManager::findEnemyByScreenPosition(Vec3 inPosition) const {
    return findEntityByScreenPosition(inPosition, Layer::enemySelection);
}

bool GE_SubSys_UnitManager::validateTargetMovePosition(Vec3 inPosition, const GE_BaseUnit* exludeUnit) const {
    // Takes the spot to measure as a parameter, since towers count where they stand and heroes
    // where they are heading. A spot 29 away blocks the point, one 30 away does not. The excluded
    // unit never blocks itself.
    const auto claims = [&](const Units& units, auto spotOf) {
        return std::ranges::any_of(units, [&](const Ref<GE_BaseUnit>& unit) {
            return unit != exludeUnit &&
                   engine::sqrDistance(std::invoke(spotOf, *unit), inPosition) < standingRoom * standingRoom;
        });
    };
    // The ray is cast last, and only when no tower or hero claims the point.
    return !claims(_towers, &GE_BaseUnit::position) && !claims(_heroes, &GE_BaseUnit::targetPosition) &&
           isOpenGround(inPosition);
}
