#include "heroes/classes/scientist_tentacle.hpp"

#include "engine/core/random.hpp"
#include "engine/resources/fields.hpp"

ENGINE_COMPONENT(GE_ScientistTentacle);

namespace {

constexpr float fullScale = 0.115f;

Quat randomHeading() {
    return engine::fromEuler(0.f, engine::random().value() * 360.f, 0.f);
}

}  // namespace

void GE_ScientistTentacle::describe(engine::Fields<GE_ScientistTentacle>& fields) {
    constexpr std::array jointNames{"parentA", "parentB", "parentC", "parentD", "parentE",
                                    "parentF", "parentG", "parentH", "tip"};
    fields.inherit<GE_BaseHCIVehicle>();
    for (std::size_t i = 0; i < jointNames.size(); ++i) {
        fields.required(
            jointNames[i], [i](GE_ScientistTentacle & tentacle) -> auto& { return tentacle._joints[i]; });
    }
}

void GE_ScientistTentacle::init() {
    GE_BaseHCIVehicle::init();
    // The sway widens toward the tip.
    constexpr float slowestSway = 0.0025f, swaySpread = 0.01f;
    for (Vec2 amplitude{11.f, 14.f}; SceneObject * joint : _joints) {
        _segments.emplace_back(joint, slowestSway, swaySpread, amplitude);
        amplitude += Vec2(3.5f, 4.f);
    }
    _currentTurnRotation = randomHeading();
    _currentWeaponRotation = randomHeading();
    canFireAtAnyAngle = true;
}

void GE_ScientistTentacle::update() {
    GE_BaseHCIVehicle::update();
    writhe();
}

void GE_ScientistTentacle::setGrowth(float growth) {
    object().setLocalScale(Vec3(1.f, growth, 1.f) * fullScale);
}

void GE_ScientistTentacle::writhe() {
    constexpr float rootCurl = -4.8f, curlPerSegment = 6.6f;
    constexpr float segmentLooseness = 0.8f, tipLooseness = 0.4f;

    const float growth = object().localScale().y / fullScale;
    for (float curl = rootCurl; SwayingSegment & segment : _segments) {
        const Vec2 sway = segment.advance();
        const Vec3 angles{curl + sway.x, 0.f, sway.y};
        const float looseness = &segment == &_segments.back() ? tipLooseness : segmentLooseness;
        segment.part->setLocalRotation(engine::slerpRotation(Quat(), engine::fromEuler(angles * growth), looseness));
        curl += curlPerSegment;
    }
}

bool GE_ScientistTentacle::canAttack() {
    constexpr float reach = 500.f;
    if (!_aggressionTarget) return false;
    return engine::sqrDistance(_aggressionTarget->position(), weaponParent->position()) < reach * reach &&
           GE_BaseHCIVehicle::canAttack();
}
