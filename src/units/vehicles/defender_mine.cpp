/*
 * Keeps a drone drifting round `spawnerUnit`, gives it the unit last passed to `activateDefense`
 * as its target, and blows it up when `supportTimer` runs out. The base update runs first, and the
 * stored attacker then takes over as the target. While a target is set, the two search overrides
 * do nothing.
 */
#include "units/vehicles/defender_mine.hpp"

#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_DefenderMine);

namespace {

constexpr float hoverDistance = 80.f;
constexpr float secondsBetweenMoves = 3.f;

}  // namespace

void GE_DefenderMine::describe(engine::Fields<GE_DefenderMine>& fields) {
    fields.inherit<GE_BaseHCIVehicle>();
    fields.required("innerTransform", &GE_DefenderMine::innerTransform);
    fields.optional("supportTimer", &GE_DefenderMine::supportTimer);
}

void GE_DefenderMine::update() {
    GE_BaseHCIVehicle::update();
    if (_hasDestructed) return;
    // Whatever the search found is engaged for that one frame only.
    _aggressionTarget = _targetUnit;
    hover();
    innerTransform->rotate({0.f, 5.f, 0.f});
    supportTimer -= QVTime::deltaTime;
    if (supportTimer < 0.f) burst();
}

void GE_DefenderMine::updateTotalTargets() {
    if (!_aggressionTarget) GE_BaseHCIVehicle::updateTotalTargets();
}

void GE_DefenderMine::findAggressionTarget() {
    if (!_aggressionTarget) GE_BaseHCIVehicle::findAggressionTarget();
}

void GE_DefenderMine::hover() {
    _hoverOffsetTimer += QVTime::deltaTime;
    if (_hoverOffsetTimer > secondsBetweenMoves) {
        _hoverOffsetTimer = 0.f;
        // A random angle gives a new offset every three seconds, and `ease` turns the jump into a
        // glide.
        _hoverOffset = MathLib::radiansToXZVector3(roll() * MathLib::R360, hoverDistance);
    }
    // Without a spawner the goal stays where it was, though the timers run on.
    if (!spawnerUnit) return;
    ease(_targetPosition, spawnerUnit->position() + _hoverOffset + Vec3(0.f, 50.f, 0.f), QVTime::delta10 * 1.2f);
}

void GE_DefenderMine::burst() {
    explodeAt(position(), 0.25f, ExplosionLook::impact);
    destruct();
}
