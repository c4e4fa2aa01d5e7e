/*
 * Poses and arms a single tentacle: the joints found by name become swaying segments once in
 * `init`, and `update` bends them each frame by the growth that `setGrowth` has stored in the
 * object's scale.
 */
#include "heroes/classes/scientist_tentacle.hpp"

#include "engine/resources/fields.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_ScientistTentacle);

namespace {

constexpr float fullScale = 0.115f;

}  // namespace

void GE_ScientistTentacle::describe(engine::Fields<GE_ScientistTentacle>& fields) {
    constexpr std::array jointNames{"parentA", "parentB", "parentC", "parentD", "parentE",
                                    "parentF", "parentG", "parentH", "tip"};
    fields.inherit<GE_BaseHCIVehicle>();
    for (std::size_t i = 0; i < jointNames.size(); ++i) {
        // The index is captured by value, since the accessor outlives the loop step. The names
        // must match `_joints` in number and order: "parentA" is joint 0 and "tip" is joint 8.
        fields.required(
            jointNames[i], [i](GE_ScientistTentacle & tentacle) -> auto& { return tentacle._joints[i]; });
    }
}

void GE_ScientistTentacle::init() {
    GE_BaseHCIVehicle::init();
    _segments = tentacleSegments(_joints);
    _currentTurnRotation = aroundUp(roll() * 360.f);
    _currentWeaponRotation = aroundUp(roll() * 360.f);
    setFiresAtAnyAngle(true);
}

void GE_ScientistTentacle::update() {
    GE_BaseHCIVehicle::update();
    // Reads the growth back from the scale: a growth of 0.5 is stored as 0.0575, and 0.0575 /
    // 0.115 is 0.5 again.
    poseTentacle(_segments, object().localScale().y / fullScale, 1.f);
}

void GE_ScientistTentacle::setGrowth(float growth) {
    object().setLocalScale(Vec3(1.f, growth, 1.f) * fullScale);
}

bool GE_ScientistTentacle::canAttack() {
    constexpr float reach = 500.f;
    if (!_aggressionTarget) return false;
    return engine::sqrDistance(_aggressionTarget->position(), weaponParent->position()) < square(reach) &&
           GE_BaseHCIVehicle::canAttack();
}
