/*
 * Turns a target point and a zoom level into the pose of the battle camera. Panning, focus,
 * keyboard and zoom calls change the target, the zoom or a flag, and the next update confines the
 * target, eases the camera toward it and derives lens and angles from where the camera then
 * stands. Ground points are found by raycasting through the camera as currently placed, so the
 * order of steps within an update matters. Both cameras must be attached before a level starts,
 * because starting one runs an update at once.
 */
#include "battle/map/battle_camera.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/game_controller.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "framework/base_object.hpp"
#include "framework/time.hpp"

using engine::Key;

namespace {

constexpr Vec3 defaultTarget{784.3f, 1000.f, -1603.1f};
constexpr float targetHeight = 1000.f;
constexpr float pickDistance = 10000.f;
constexpr float easePerSecond = 15.f;

constexpr float centredFocusDecay = 0.9f;
/// Within this many world units of its goal the camera's remaining glide is below a pixel at any zoom.
constexpr float restingDistance = 1.f;

constexpr float faintestShake = 0.01f;
constexpr float shakeDecay = 0.1f;
constexpr float shakeFrequency = 0.5f;

constexpr Vec2 keyboardPanPerFrame{35.f, 25.f};
constexpr float hastyPanFactor = 3.f;
constexpr float keyboardZoomPerFrame = 0.025f;

float nearestZoom() {
    switch (GE_Main::currentPerformanceSetting) {
    case GE_Main::performanceSetting::low: return 0.6f;
    case GE_Main::performanceSetting::medium: return 0.7f;
    default: return 0.75f;
    }
}

void zeroNaNs(Vec3& point) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isnan(point[axis])) point[axis] = 0.f;
    }
}

bool eitherHeld(Key first, Key second) {
    return engine::input::held(first) || engine::input::held(second);
}

}  // namespace

void BattleCamera::attach(engine::Camera& camera, engine::Camera& overlay) {
    _camera = &camera;
    _overlay = &overlay;
    _currentCamPosition = _targetCamPosition = camera.object().position();
}

void BattleCamera::startLevel(const CameraLimits& limits, float zoom, std::optional<Vec3> groundPoint) {
    _limits = limits;
    _cameraZoomLevel = zoom;
    _panMap = false;
    _panDiffTotalX = _panDiffTotalZ = 0.f;
    // The camera pitches down by about 45 degrees, so standing as far behind the point as above it
    // puts the point near the middle of the view.
    _targetCamPosition = groundPoint ? *groundPoint + Vec3(0.f, targetHeight, -targetHeight) : defaultTarget;
    update(true);
}

std::optional<Vec3> BattleCamera::groundUnder(Vec2 screenPoint) const {
    const auto hit = engine::raycast(_camera->screenPointToRay(screenPoint), pickDistance, engine::Layer::groundPlane);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void BattleCamera::capZoom(float nearest) {
    _cameraZoomLevel = std::min(_cameraZoomLevel, nearest);
}

void BattleCamera::zoomAround(Vec2 centroid, float change) {
    _screenCentroid = centroid;
    // Must be read before the camera moves: the next update compares it with the ground then under
    // the same pixel.
    _worldZoomCentroid = groundOrZero(centroid);
    _applyCorrectionForZoomCentroid = true;
    setZoom(_cameraZoomLevel + change);
}

void BattleCamera::beginPan(Vec2 screenPoint) {
    _panMap = true;
    _lastInputPosition = screenPoint;
    _panFrom = groundOrZero(screenPoint);
}

void BattleCamera::focusOn(QVBaseObject* object, float seconds, float centredShare) {
    _focusObj = object;
    _focusAdjustmentP = centredShare;
    _focusValX = _focusValY = seconds;
    _checkScreenDiffForInitialTargettingIgnore = true;
}

void BattleCamera::update(bool easeOverride) {
    capZoom(nearestZoom());
    if (_panMap) pan();
    if (_focusValX > 0.f || _focusValY > 0.f) followFocus();
    // Comes after panning and focus have moved the target, so the goal below is built from a
    // confined one.
    confineTarget();

    const float distance = (1.f - _cameraZoomLevel) * _limits.mapZoomLevel;
    // Equal steps up and back slide the camera along its 45 degree line of sight. At zoom 0.6 and
    // a range of 3000 it stands 1200 above and 1200 behind the target.
    const Vec3 goal = _targetCamPosition + Vec3(0.f, distance, -distance);
    // A frame of 1/60 s closes a quarter of the gap. Without the cap, a frame longer than 1/15 s
    // would carry the camera past its goal.
    const float ease = easeOverride ? 1.f : std::min(QVTime::deltaTime * easePerSecond, 1.f);
    _currentCamPosition += (goal - _currentCamPosition) * ease;
    _goalDistance = glm::distance(goal, _currentCamPosition);
    advanceShake();
    place();

    // Seen from the moved camera, so that a finger at rest keeps the same ground under it.
    if (_panMap) _panFrom = groundOrZero(_lastInputPosition);
    setOptics();
    // The flag is cleared even when no time has passed, and the test on the ease keeps the
    // correction from dividing by zero.
    if (std::exchange(_applyCorrectionForZoomCentroid, false) && ease > 0.f) correctForZoomCentroid(ease);
    mirrorOverlay();
}

bool BattleCamera::bringAcross(Vec2 from, Vec2 to) {
    const auto groundFrom = groundUnder(from), groundTo = groundUnder(to);
    if (!groundFrom || !groundTo) return false;
    // From where the camera stands now rather than from where it is going, so that asking again each frame while it
    // eases there asks for the same place.
    const Vec3 standing{_currentCamPosition.x, targetHeight,
                        _currentCamPosition.z + _currentCamPosition.y - targetHeight};
    // Moving the camera by this difference brings the first ground point to where the second is
    // seen now: points at x 300 and 100 move the target by +200.
    const Vec3 wanted = standing + Vec3(groundFrom->x - groundTo->x, 0.f, groundFrom->z - groundTo->z);
    _targetCamPosition = wanted;
    confineTarget();
    constexpr float withinLimits = 0.5f;
    // Any larger gap means that the limits cut the wanted target short.
    return glm::distance(wanted, _targetCamPosition) < withinLimits;
}

bool BattleCamera::atRest() const {
    return !_panMap && _focusValX <= 0.f && _focusValY <= 0.f && _goalDistance < restingDistance;
}

void BattleCamera::pan() {
    // The anchor was taken after the last camera move, so this holds only what the finger has done
    // since.
    const Vec3 dragged = groundOrZero(_lastInputPosition) - _panFrom;
    _panDiffTotalX += std::abs(dragged.x);
    _panDiffTotalZ += std::abs(dragged.z);
    // The target moves against the drag, so the ground follows the finger.
    _targetCamPosition -= Vec3(dragged.x, 0.f, dragged.z);
}

void BattleCamera::followFocus() {
    // An axis that has finished waits at 0: below it, the pull would turn into a push.
    _focusValX = std::max(_focusValX - QVTime::deltaTime, 0.f);
    _focusValY = std::max(_focusValY - QVTime::deltaTime, 0.f);
    // The timers have already run down by this frame, so a focus whose object is gone still ends
    // and lets the camera come to rest.
    if (!_focusObj) return;

    const Vec2 centre = Vec2(engine::display::width(), engine::display::height()) * 0.5f;
    const Vec3 away = _focusObj->position() - groundOrZero(centre);
    // Gives 0 at the middle and 1 at the edge of each axis: on a screen 1920 wide, an object at x
    // 1440 gives 0.5.
    const Vec2 offCentre = glm::abs(centre - Vec2(_camera->worldToScreenPoint(_focusObj->position()))) / centre;
    _focusValX = remainingFocus(_focusValX, offCentre.x);
    _focusValY = remainingFocus(_focusValY, offCentre.y);
    _checkScreenDiffForInitialTargettingIgnore = false;

    // The pull weakens as the object nears the middle and again during the last second of each
    // timer, so the focus fades out rather than stopping dead.
    const Vec3 pull{away.x * offCentre.x * std::min(_focusValX, 1.f), 0.f,
                    away.z * offCentre.y * std::min(_focusValY, 1.f)};
    _targetCamPosition = engine::lerp(_targetCamPosition, _targetCamPosition + pull, QVTime::delta10);
}

// An object that was near the middle from the start does not move the camera at all.
float BattleCamera::remainingFocus(float seconds, float offCentre) const {
    if (offCentre >= _focusAdjustmentP) return seconds;
    // After the first check, a centred axis loses a tenth of its remaining time per update on top
    // of the normal countdown.
    return _checkScreenDiffForInitialTargettingIgnore ? 0.f : seconds * centredFocusDecay;
}

void BattleCamera::confineTarget() {
    // A NaN would pass through the min and max below and, once eased into the position, stay there
    // for good.
    zeroNaNs(_targetCamPosition);
    zeroNaNs(_currentCamPosition);

    const float zoom = _cameraZoomLevel;
    const float side = engine::lerp(_limits.xLimitZoomedOut, _limits.xLimitZoomedIn, zoom);
    // The bracket is 1 at zoom 0.5 and 0 at either end, so at zoom 0.25 half of the mid factor is
    // taken off.
    const float top = engine::lerp(_limits.zTopLimitZoomedOut, _limits.zTopLimitZoomedIn, zoom) -
                      _limits.zTopLimitMidFactor * (1.f - 2.f * std::abs(zoom - 0.5f));
    const float bottom = engine::lerp(_limits.zBottomLimitZoomedOut, _limits.zBottomLimitZoomedIn, zoom);
    // Not std::clamp: on a very wide screen the limits cross, and then the lower one wins.
    _targetCamPosition = {std::max(std::min(_targetCamPosition.x, side), -side), targetHeight,
                          std::max(std::min(_targetCamPosition.z, top), bottom)};
}

void BattleCamera::advanceShake() {
    // Cleared first, so that no offset lingers once the amplitude has faded out.
    _camShake = 0.f;
    if (_camShakeAmp <= faintestShake) return;
    _camShakeAmp -= _camShakeAmp * shakeDecay * QVTime::deltaP;
    _camShakeSin += shakeFrequency * QVTime::deltaP;
    _camShake = std::sin(_camShakeSin) * _camShakeAmp;
}

void BattleCamera::place() {
    // The shake is added only here and never stored in the eased position, so it cannot build up
    // or disturb the easing.
    _camera->object().setPosition(_currentCamPosition + Vec3(0.f, _camShake, 0.f));
}

// Coming nearer, the lens widens and the camera lifts its head; toward the sides it turns back to the middle.
void BattleCamera::setOptics() {
    const float range = _limits.mapZoomLevel;
    // Taken from the eased height rather than the zoom level, so lens and angles glide along with
    // the camera. Once settled, it equals the zoom.
    const float nearness = 1.f - engine::clamp01((_currentCamPosition.y - _targetCamPosition.y) / range);
    const float closeUp = nearness * nearness * nearness;
    _camera->nearClip = 900.f - 750.f * nearness;
    _camera->farClip = 2.5f * range - nearness * range;
    _camera->fieldOfView = 10.f + 7.5f * closeUp;

    const float sideways = _currentCamPosition.x / _limits.xLimitForCamRotateY;
    // At the full sideways distance the turn is 10.5 degrees when far out and 16.5 when fully
    // near, against the side the camera is on.
    const float yaw = -15.f * engine::lerp(0.7f * sideways, 1.1f * sideways, nearness * nearness);
    const float pitch = 45.f - 5.f * closeUp + 5.f * closeUp * (_currentCamPosition.z + 1400.f) / 1024.f;
    _camera->object().setEulerAngles({pitch, yaw, 0.f});
}

// The target deliberately overshoots by the ease, because the zoom that caused the drift has only begun.
void BattleCamera::correctForZoomCentroid(float ease) {
    const Vec3 drift = groundOrZero(_screenCentroid) - _worldZoomCentroid;
    const Vec3 back{-drift.x, 0.f, -drift.z};
    // With an ease of 0.25 and a drift of 10, the target goes back by 40 and the camera by 2.5.
    // The next update confines the target again.
    _targetCamPosition += back / ease;
    _currentCamPosition += back * ease;
    place();
}

// Runs last in an update, so the overlay also receives the zoom correction and stays aligned with
// the map.
void BattleCamera::mirrorOverlay() {
    _overlay->object().setPosition(_camera->object().position());
    _overlay->object().setRotation(_camera->object().rotation());
    _overlay->nearClip = _camera->nearClip;
    _overlay->farClip = _camera->farClip;
    _overlay->fieldOfView = _camera->fieldOfView;
}

void BattleCamera::steerByKeyboard() {
    const bool hasty = engine::input::held(Key::shift);
    const Vec2 step = keyboardPanPerFrame * (hasty ? hastyPanFactor : 1.f);
    if (eitherHeld(Key::w, Key::up)) _targetCamPosition.z += step.y;
    if (eitherHeld(Key::a, Key::left)) _targetCamPosition.x -= step.x;
    if (eitherHeld(Key::s, Key::down)) _targetCamPosition.z -= step.y;
    if (eitherHeld(Key::d, Key::right)) _targetCamPosition.x += step.x;

    // With shift, a step of 1 spans the whole zoom range, so one frame jumps to an end; setZoom
    // clamps it and the next update applies the performance cap.
    const float zoomStep = hasty ? 1.f : QVTime::deltaP * keyboardZoomPerFrame;
    if (engine::input::held(Key::z)) setZoom(_cameraZoomLevel - zoomStep);
    if (engine::input::held(Key::x)) setZoom(_cameraZoomLevel + zoomStep);
}
