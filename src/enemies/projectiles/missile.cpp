/*
 * Steers a missile at a point 60 units above its target's hit point and sets it off within 50
 * units of that point or below the ground. Its turn rate starts at zero and grows frame by frame,
 * so it flies straight at first and bends in later. If the target is lost, it flies on to the last
 * known point. Alongside the flight, init() creates a screen marker, update() keeps it flashing
 * over a living target, and losing the target or destruct() removes it.
 */
#include "enemies/projectiles/missile.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/mesh_util.hpp"
#include "framework/time.hpp"
#include "hud/gameplay_screen.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_LongRangeMissile);

namespace {

constexpr Vec3 aimHeight{0.f, 60.f, 0.f};
constexpr Color smokeColor{0.5f, 0.425f, 0.35f, 0.5f};
constexpr int markerFlashPeriod = 26;
constexpr int markerBrightFrames = 14;

}  // namespace

void GE_LongRangeMissile::describe(engine::Fields<GE_LongRangeMissile>& fields) {
    fields.inherit<GE_BaseProjectile>();
    fields.optional("trailWidth", &GE_LongRangeMissile::trailWidth);
    fields.optional("trailLinger", &GE_LongRangeMissile::trailLinger);
    fields.optional("fadeBy", &GE_LongRangeMissile::fadeBy);
}

void GE_LongRangeMissile::init() {
    GE_BaseProjectile::init();
    turnSpeedIncreaseBy = drawTurnGain();
    if (UI_Screen_Gameplay* screen = UI_Screen_Gameplay::instance)
        _screenMarker = screen->createObjectFromPrefab(BRAXOAssets::instance->mapHUD_enemySeekerMarker);
    if (!_screenMarker) return;
    // Starts tiny, so that markTarget() can grow it to full size.
    _screenMarker->object().setLocalScale(0.01f);
    const auto* renderer = _screenMarker->object().get<engine::MeshRenderer>();
    if (renderer && renderer->sharedMesh() && !renderer->sharedMesh()->colors().empty())
        _markerColor = renderer->sharedMesh()->colors().front();
}

void GE_LongRangeMissile::launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer,
                                 float turnSpeedModifyer, GE_BaseUnit* owner, Vec3 lead) {
    GE_BaseProjectile::launch(from, rotation, target, speedModifyer, turnSpeedModifyer, owner, lead);
    // The base launch sets both current values to their full targets, so these have to come after
    // it.
    turnSpeedCurrent = 0.f;
    _moveSpeedCurrent = 2000.f;
}

void GE_LongRangeMissile::update() {
    GE_BaseProjectile::update();
    if (trackTarget())
        markTarget();
    else
        dropMarker();
    // The gains below are a fixed amount per frame, so without this return the missile would gain
    // turn rate and speed while time stands still.
    if (QVTime::deltaTime == 0.f) return;

    if (turnSpeedCurrent < turnSpeedTarget) turnSpeedCurrent += turnSpeedIncreaseBy;
    const Vec3 aimPoint = _targetPosition + aimHeight;
    const float sqrToGo = engine::sqrDistance(aimPoint, position());
    // Added even above turnSpeedTarget, to tighten the turn on the last stretch.
    if (sqrToGo < square(75.f)) turnSpeedCurrent += 0.05f;
    if (sqrToGo < square(50.f) || y() < 0.f) return detonate();
    if (_moveSpeedCurrent < _moveSpeedTarget) _moveSpeedCurrent += 10.f;
    // Draws the stretch flown in the previous frame, whose start steerToward() left in
    // _lastPosition.
    drawGlowLine(position(), _lastPosition, trailWidth, smokeColor, smokeColor * fadeBy, trailLinger, fadeBy);
    steerToward(aimPoint);
}

void GE_LongRangeMissile::markTarget() {
    if (!_screenMarker || !UI_Screen_Gameplay::instance) return;
    UI_Screen_Gameplay::instance->updateHUDItemLocationOnMapItem(_targetPosition, _screenMarker, Vec3(0.f), false,
                                                                 false, false);
    SceneObject& marker = _screenMarker->object();
    marker.setLocalScale(engine::lerp(marker.localScale(), Vec3(1.f), QVTime::delta10));
    _colorFlashTimer += QVTime::deltaTime;
    // Bright for 14 of every 26 ticks: 0.25 seconds is tick 15 and dim, 0.5 seconds is tick 30,
    // which wraps to 4 and is bright.
    const bool isBright = engine::truncToInt(_colorFlashTimer * 60.f) % markerFlashPeriod < markerBrightFrames;
    QVMeshUtil::setMeshColorOnObject(marker, _markerColor * (isBright ? 1.f : 0.1f));
}

void GE_LongRangeMissile::dropMarker() {
    // The pointer is cleared first, so the repeated calls from update() and destruct() find
    // nothing left to remove.
    if (QVBaseObject* marker = std::exchange(_screenMarker, nullptr)) marker->destruct();
}

void GE_LongRangeMissile::impact() {
    GE_BaseProjectile::impact();
    hitTargetDirectly(0.33f);
    splash(ENUM_targetFaction::enemies, _targetIsAirBourne);
    showExplosion();
}

void GE_LongRangeMissile::destruct() {
    GE_BaseProjectile::destruct();
    dropMarker();
}
