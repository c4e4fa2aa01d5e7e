/*
 * Gathers input events between frames and releases them at `beginFrame` into the state that the
 * queries read. Keys, buttons, fingers and the wheel wait for that call, while the mouse position
 * changes at once. What one frame cannot show, such as a press and its release, is spread over the
 * following frames.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "engine/core/reset_hook.hpp"
#include "engine/platform/console.hpp"

namespace engine::input {
namespace {

/// Changes at most once a frame, so that no press is too short to be seen.
struct Switch {
    bool held = false;
    bool changed = false;
    // Changes reported but not yet shown. The last reported state is `held` turned over this many
    // times.
    int pendingFlips = 0;

    void set(bool down) {
        // Compares with the state the waiting flips will end in, so a repeated "down" adds
        // nothing. Down and up between two frames make two flips: held in the next frame, released
        // in the one after.
        if (down != (held != (pendingFlips % 2 == 1))) ++pendingFlips;
    }
    void beginFrame() {
        changed = pendingFlips > 0;
        if (!changed) return;
        held = !held;
        --pendingFlips;
    }
};

struct State {
    std::array<Switch, static_cast<int>(Key::z) + 1> keys;
    std::array<Switch, static_cast<int>(MouseButton::middle) + 1> buttons;
    std::vector<Touch> touches;
    std::deque<Touch> events;
    Vec2 mousePosition{0.f};
    float wheel = 0.f;
    float pendingWheel = 0.f;
} state;

const ResetHook resetInput([] { state = {}; });

Switch& switchOf(Key key) {
    return state.keys[static_cast<int>(key)];
}
Switch& switchOf(MouseButton button) {
    return state.buttons[static_cast<int>(button)];
}
bool isOver(const Touch& touch) {
    return touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled;
}

/// False when the finger already has something else to report in this frame.
bool apply(const Touch& event) {
    const auto touch = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
    // An unknown finger can only begin. Its other events are dropped, and true lets the queue move
    // on.
    if (touch == state.touches.end()) {
        if (event.phase == TouchPhase::began) state.touches.push_back(event);
        return true;
    }
    // Moves within a frame merge and their deltas add up: from 10 to 14 to 20 reports a delta of
    // 10.
    const bool continuesMove = touch->phase == TouchPhase::moved && event.phase == TouchPhase::moved;
    // A touch that began in this frame must be seen as such before it moves or ends. The refused
    // event stays at the front of the queue and holds back those behind it, other fingers' too,
    // which keeps their order.
    if (touch->phase != TouchPhase::stationary && !continuesMove) return false;
    if (event.phase == TouchPhase::began) return true;
    touch->phase = event.phase;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

}  // namespace

const std::vector<Touch>& touches() {
    return state.touches;
}
bool held(Key key) {
    return switchOf(key).held;
}
bool pressed(Key key) {
    return switchOf(key).changed && held(key);
}
bool released(Key key) {
    return switchOf(key).changed && !held(key);
}
bool held(MouseButton button) {
    return switchOf(button).held;
}
bool pressed(MouseButton button) {
    return switchOf(button).changed && held(button);
}
bool released(MouseButton button) {
    return switchOf(button).changed && !held(button);
}
Vec2 mousePosition() {
    return state.mousePosition;
}
float wheel() {
    return state.wheel;
}

void fingerDown(int fingerId, Vec2 position) {
    state.events.push_back({fingerId, TouchPhase::began, position});
}
void fingerMoved(int fingerId, Vec2 position) {
    state.events.push_back({fingerId, TouchPhase::moved, position});
}
void fingerUp(int fingerId, Vec2 position) {
    state.events.push_back({fingerId, TouchPhase::ended, position});
}
void setKey(Key key, bool down) {
    if (!console::swallows(key, down)) switchOf(key).set(down);
}
void setMouseButton(MouseButton button, bool down) {
    switchOf(button).set(down);
}
void setMousePosition(Vec2 position) {
    state.mousePosition = position;
}
void turnWheel(float notches) {
    state.pendingWheel += notches;
}

void cancelAll() {
    // A finger whose start was still waiting here is never reported at all.
    state.events.clear();
    for (const Touch& touch : state.touches)
        state.events.push_back({touch.fingerId, TouchPhase::cancelled, touch.position});
    // Going through `set` lets a held key show up as released in a coming frame instead of just
    // going quiet.
    for (Switch& key : state.keys) key.set(false);
    for (Switch& button : state.buttons) button.set(false);
}

void beginFrame() {
    for (Switch& key : state.keys) key.beginFrame();
    for (Switch& button : state.buttons) button.beginFrame();
    state.wheel = std::exchange(state.pendingWheel, 0.f);

    // Finished touches have had their frame. They must go before the next line, which would make
    // them stationary and so bring them back.
    std::erase_if(state.touches, isOver);
    // Also sets the deltas back to zero. `apply` takes a new kind of event only for a stationary
    // touch, so this has to precede the queue.
    for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::stationary, touch.position};
    while (!state.events.empty() && apply(state.events.front())) state.events.pop_front();
}

}  // namespace engine::input
