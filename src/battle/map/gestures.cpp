/*
 * Turns touches, pinches and the mouse wheel into pans and zooms of the map camera. One finger at
 * a time owns the pan, from its press to its release. While holdingFF is set, touches and pinches
 * are ignored, but the wheel still zooms. The input handlers here return false in each case.
 */
#include "battle/controller/console_commands.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "units/unit.hpp"

namespace {

constexpr float zoomPerPinchPixel = 0.003f;
constexpr float zoomInBoost = 3.f;
constexpr float zoomPerWheelTurn = 0.1f;

constexpr float unlockTapRadius = 55.f;
constexpr int unlockTapCount = 20;
constexpr float unlockShowerSeconds = 1000.f;

}  // namespace

Vec2 GE_GameMap::getCamPosition() const {
    // z is shifted by 1000, so a camera at x 50 and z -1000 gives (50, 0).
    const Vec3 position = mapCamera->object().position();
    return {position.x, position.z + 1000.f};
}

void GE_GameMap::targetCameraOnUnit(GE_BaseUnit* inUnit, float inFocusVal) {
    _camera.focusOn(inUnit, inFocusVal);
}

// On a miss wc is set to the origin, so the result must be checked before wc is used.
bool GE_GameMap::getGroundCoordinateFromScreenInput(Vec3 inInput, Vec3& wc) const {
    const auto ground = _camera.groundUnder(inInput);
    wc = ground.value_or(Vec3(0.f));
    return ground.has_value();
}

bool GE_GameMap::handleDown(int tID, Vec3 tPosition) {
    if (holdingFF) return false;
    QVCoreSystem::handleDown(tID, tPosition);
    // The newest finger takes over the pan, so lifting an older one does not end it.
    _activePanFingerID = tID;
    _camera.beginPan(tPosition);
    return false;
}

bool GE_GameMap::handleMoved(Vec3 tVec, Vec3 tPosition) {
    if (holdingFF) return false;
    const auto& touches = engine::input::touches();
    // The pan rests while two fingers pinch.
    if (touches.size() == 1 && touches.front().fingerId == _activePanFingerID) _camera.continuePan(tPosition);
    QVCoreSystem::handleMoved(tVec, tPosition);
    return false;
}

bool GE_GameMap::handleUp(int tID, Vec3 tPosition) {
    if (holdingFF) return false;
    QVCoreSystem::handleUp(tID, tPosition);
    countUnlockTap(tPosition);
    if (tID == _activePanFingerID) _camera.endPan();
    return false;
}

bool GE_GameMap::handlePinchClose(float mag, float ratio, Vec3 centroid) {
    if (!holdingFF) _camera.zoomAround(centroid, -mag * zoomPerPinchPixel * ratio);
    return false;
}

bool GE_GameMap::handlePinchOpen(float mag, float ratio, Vec3 centroid) {
    // Opening zooms three times as fast as closing: mag 10 at ratio 1 gives 0.09 here and -0.03
    // there.
    if (!holdingFF) _camera.zoomAround(centroid, mag * zoomInBoost * zoomPerPinchPixel * ratio);
    return false;
}

bool GE_GameMap::handleMouseWheel(float wDelta, Vec3 mousePosition) {
    const float step = engine::input::held(engine::Key::shift) ? 1.f : zoomPerWheelTurn;
    // Only the sign of wDelta counts, not its size.
    if (wDelta != 0.f) _camera.zoomAround(mousePosition, wDelta > 0.f ? step : -step);
    return false;
}

void GE_GameMap::countUnlockTap(Vec3 screenPoint) {
    if (GE_Main::instance->getLevelNum() != 0) return;
    const Vec3 ground = _camera.groundUnder(screenPoint).value_or(Vec3(0.f));
    // Taps outside the radius are not counted, nor do they reset the count. Testing for exactly 20
    // makes it fire once, not again at 21.
    if (distance(ground, _levelCheatLoc) >= unlockTapRadius || ++_levelUnlockCheatNum != unlockTapCount) return;
    handConsoleCommand_unlocklevels({});
    _levelCheatGibNum = unlockShowerSeconds;
}
