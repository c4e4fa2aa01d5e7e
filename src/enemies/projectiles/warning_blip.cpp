/*
 * Grows a ring toward maxScale with a sine pulse on top. With a timer it starts to shrink after
 * 120 ticks, or two seconds, and removes itself below a scale of 0.05; without one, the time stays
 * at zero and it never shrinks.
 */
#include "enemies/projectiles/warning_blip.hpp"

#include <algorithm>

#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_groundTargetWarningBlip);

namespace {

constexpr float displayFrames = 120.f;
constexpr float pulseStep = 0.15f;

}  // namespace

void GE_groundTargetWarningBlip::init() {
    QVBaseObject::init();
    object().setLocalScale(0.f);
}

void GE_groundTargetWarningBlip::update() {
    QVBaseObject::update();
    _dSin += pulseStep;
    if (useTimer) _displayTime += QVTime::deltaTime * 60.f;
    if (_displayTime < displayFrames) {
        ease(_displayScale, maxScale, 0.1f);
        ease(_dSinA, 0.2f, 0.05f);
    } else {
        _displayScale *= 0.95f;
        _dSinA *= 0.95f;
        if (_displayScale < 0.05f) destruct();
    }
    // Keeps the pulse from turning a small ring's scale negative.
    object().setLocalScale(std::max(_displayScale + std::sin(_dSin) * _dSinA, 0.f));
}
