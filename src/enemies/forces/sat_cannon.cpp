/*
 * Drops bolts one at a time on a fixed list of units handed over by setTargetUnits. Its update
 * alternates between waiting for the shot timer and lowering the current bolt until it lands and
 * deals its damage. An empty list ends the lifespan early, yet the object is not destroyed while a
 * bolt is still falling.
 */
#include "enemies/forces/sat_cannon.hpp"

#include "battle/game_map.hpp"
#include "data/code_names.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

ENGINE_COMPONENT(GE_DynamicForce_SatCannon);

namespace {

constexpr float releaseHeight = 2000.f;
constexpr float landingHeight = 100.f;
constexpr float fallPerFrame = 250.f;

}  // namespace

void GE_DynamicForce_SatCannon::describe(engine::Fields<GE_DynamicForce_SatCannon>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("strikeObj", &GE_DynamicForce_SatCannon::strikeObj);
    fields.required("groundObj", &GE_DynamicForce_SatCannon::groundObj);
    fields.required("trailLine", &GE_DynamicForce_SatCannon::trailLine);
    fields.required("trailMF", &GE_DynamicForce_SatCannon::trailMF);
}

void GE_DynamicForce_SatCannon::init() {
    QVBaseObject::init();
    // The beam's colour is scaled from this stored value each time, so dimming does not compound
    // in the material.
    _beamColor = trailMF->sharedMaterial()->color;
}

void GE_DynamicForce_SatCannon::setTargetUnits(const UnitList& units) {
    _targetUnits = units;
    _strikeLocation = position();
    drawBeam();
}

void GE_DynamicForce_SatCannon::update() {
    QVBaseObject::update();
    if (_targetUnits.empty())
        lifeSpan = -1.f;
    else if (!_striking)
        waitForNextBolt();

    groundObj->setPosition(engine::lerp(groundObj->position(), _strikeLocation, 0.15f * QVTime::deltaP));
    groundObj->rotate({0.f, 5.f, 0.f});
    drawBeam();
    if (_striking) {
        // Over ground at height 0 a bolt starts at 2000 and, at 60 frames a second, lands in its
        // eighth update.
        strikeObj->moveLocal({0.f, -fallPerFrame * QVTime::deltaP, 0.f});
        if (strikeObj->position().y < landingHeight) land();
    } else {
        // A tenth off per sixtieth of a second, compounded, so that a long frame dims the beam more and never lights it.
        _lineFade *= std::pow(0.9f, QVTime::deltaP);
    }

    lifeSpan -= QVTime::deltaTime;
    if (lifeSpan < 0.f && !_striking) destruct();
}

void GE_DynamicForce_SatCannon::waitForNextBolt() {
    // Erasing the last entry leaves the index one past the end, so it is wrapped before use.
    if (_targetIndex >= _targetUnits.size()) _targetIndex = 0;
    shotTimer -= QVTime::deltaTime;
    if (shotTimer >= 0.f) return;
    if (GE_BaseUnit* target = _targetUnits[_targetIndex])
        releaseBolt(*target);
    else
        _targetUnits.erase(_targetUnits.begin() + static_cast<std::ptrdiff_t>(_targetIndex));
}

void GE_DynamicForce_SatCannon::releaseBolt(GE_BaseUnit& target) {
    _currentTarget = &target;
    _strikeLocation = target.groundPosition + Vec3(0.f, 10.f, 0.f);
    strikeObj->setPosition(target.groundPosition + Vec3(0.f, releaseHeight, 0.f));
    strikeObj->setActive(true);
    _striking = true;
    _lineFade = 1.f;
    shotTimer = 0.165f + 0.05f * roll();
    // Taking 0.001 off keeps a roll of 1 in range: with five units it gives 4.999, which is cut to
    // index 4.
    _targetIndex = static_cast<std::size_t>(roll() * (static_cast<float>(_targetUnits.size()) - 0.001f));
}

void GE_DynamicForce_SatCannon::land() {
    _striking = false;
    strikeObj->setActive(false);
    explodeAt(_strikeLocation, 0.8f, ExplosionLook::electro);
    QVSoundManager::instance->playSoundByName(names::clip("satcannon"), true, 0.2f, false);
    GE_GameMap::instance->shakeCamera(10.f + 20.f * roll());
    // The damage goes to the unit chosen at release, wherever it has moved since, while the
    // explosion stays at the stored location.
    if (_currentTarget) _currentTarget->dealDamageByType(3100.f, 2300.f, 2000.f, nullptr);
}

void GE_DynamicForce_SatCannon::drawBeam() {
    trailLine->setPosition(strikeObj->position());
    trailMF->ownMaterial().color = _beamColor * (_lineFade * 0.5f);
}
