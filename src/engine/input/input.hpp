#pragma once
#include <vector>

#include "engine/math/vector.hpp"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

/// In screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position{0.f};
    Vec2 delta{0.f};  ///< Since the last frame.
};

enum class Key {
    back,
    space,
    enter,
    tab,
    backquote,
    shift,
    control,
    left,
    right,
    up,
    down,
    f1,
    f2,
    f3,
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    a,
    b,
    c,
    d,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    s,
    t,
    u,
    v,
    w,
    x,
    y,
    z,
};

enum class MouseButton { left, right, middle };

namespace input {

/// In the order in which the fingers went down.
const std::vector<Touch>& touches();

/// However short a press is, it is held for one frame and released in a later one.
bool held(Key key);
bool pressed(Key key);
bool released(Key key);
bool held(MouseButton button);
bool pressed(MouseButton button);
bool released(MouseButton button);
Vec2 mousePosition();
/// Notches turned in this frame; positive is away from the player.
float wheel();

// The host's side. Events take effect at the next `beginFrame`.
void fingerDown(int fingerId, Vec2 position);
void fingerMoved(int fingerId, Vec2 position);
void fingerUp(int fingerId, Vec2 position);
void cancelAll();
void setKey(Key key, bool down);
void setMouseButton(MouseButton button, bool down);
void setMousePosition(Vec2 position);
void turnWheel(float notches);
void beginFrame();

}  // namespace input
}  // namespace engine
