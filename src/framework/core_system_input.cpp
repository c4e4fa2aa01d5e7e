/*
 * Turns the frame's touches into down, up, move and pinch events and offers them to the current
 * screen and the sub-systems. `handleUserInput` runs the touches through `dispatch`, which picks a
 * virtual handler by phase. Presses, releases and hovers share `route`, while moves and the wheel
 * have their own paths. A press clears the drag state that later moves build up, so a release can
 * tell a tap from a drag.
 */
#include "battle/game_controller.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/display.hpp"
#include "framework/core_system.hpp"
#include "framework/screen_base.hpp"

namespace {

/// Gestures are measured as if the screen were this many pixels wide.
constexpr float referenceWidth = 1024.f;
constexpr float moveGain = 4.f;

float screenWidth() {
    return static_cast<float>(engine::display::width());
}

Vec3 onScreen(Vec2 point) {
    return {point, 0.f};
}

}  // namespace

bool QVCoreSystem::handleUserInput() {
    if (!GE_Main::Loaded) return false;
    bool consumed = false;
    for (const engine::Touch& touch : engine::input::touches()) consumed |= dispatch(touch);
    return consumed;
}

bool QVCoreSystem::dispatch(const engine::Touch& touch) {
    const Vec3 position = onScreen(touch.position);
    if (touch.phase == engine::TouchPhase::began) return handleDown(touch.fingerId, position);
    if (touch.phase == engine::TouchPhase::ended) return handleUp(touch.fingerId, position);
    if (touch.phase != engine::TouchPhase::moved) return false;

    const std::vector<engine::Touch>& touches = engine::input::touches();
    // While the pan finger is 0, fingers 0 and 1 moving together report one pinch a frame, on
    // finger 1's turn, though both touches are measured.
    const bool pinched =
        touches.size() == 2 && touch.fingerId != _activePanFingerID && dispatchPinch(touches[0], touches[1]);
    // Equal shares of the screen's width give equal vectors: 10 pixels become 40 on a screen 1024
    // wide and 20 on one 2048 wide.
    const bool moved = handleMoved(onScreen(touch.delta * (referenceWidth / screenWidth()) * moveGain), position);
    return pinched || moved;
}

bool QVCoreSystem::dispatchPinch(const engine::Touch& first, const engine::Touch& second) {
    const Vec2 span = second.position - first.position;
    const Vec2 nextSpan = (second.position + second.delta) - (first.position + first.delta);
    const Vec3 centroid = onScreen(first.position + span * 0.5f);
    // Unlike a move, a pinch grows with the screen's width; the zoom is tuned to that.
    const float magnitude = (length(first.delta) + length(second.delta)) * screenWidth() / referenceWidth;
    const bool spreading = engine::sqrLength(nextSpan) > engine::sqrLength(span);
    return spreading ? handlePinchOpen(magnitude, 1.f, centroid) : handlePinchClose(magnitude, 1.f, centroid);
}

bool QVCoreSystem::route(bool (QVSubSystem::*hook)(int, Vec3), int touchID, Vec3 position) {
    bool consumed = _currentScreen && ((*_currentScreen).*hook)(touchID, position);
    // `|=` doesn't short-circuit, so the sub-systems get the event even when the screen has
    // consumed it.
    for (const auto& [key, subSystem] : _subSystems) consumed |= ((*subSystem).*hook)(touchID, position);
    return consumed;
}

bool QVCoreSystem::handleDown(int touchID, Vec3 position) {
    _dragAmount = 0.f;
    _currentInterectionIsDrag = false;
    return route(&QVSubSystem::handleDown, touchID, position);
}

bool QVCoreSystem::handleUp(int touchID, Vec3 position) {
    return route(&QVSubSystem::handleUp, touchID, position);
}

bool QVCoreSystem::handleHover(int touchID, Vec3 position) {
    return route(&QVSubSystem::handleHover, touchID, position);
}

bool QVCoreSystem::handleMoved(Vec3 moveVector, Vec3 position) {
    // Squares of the steps are summed, not the distance: at a threshold of 10, one step of 11
    // gives 121 and starts a drag, while four steps of 5 reach exactly 100 and don't.
    _dragAmount += engine::sqrLength(moveVector);
    if (_dragAmount > _dragThreshhold * _dragThreshhold) _currentInterectionIsDrag = true;
    if (_currentScreen) _currentScreen->handleMoved(moveVector, position);
    for (const auto& [key, subSystem] : _subSystems) subSystem->handleMoved(moveVector, position);
    return false;
}

bool QVCoreSystem::handleMouseWheel(float delta, Vec3 mousePosition) {
    return _currentScreen && _currentScreen->handleMouseWheel(delta, mousePosition);
}
