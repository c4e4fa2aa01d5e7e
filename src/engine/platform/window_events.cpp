/*
 * Drains SDL's queue of events and passes each on to the input, the console, the application or
 * the engine. Positions first go through `toScreen()`, which turns window coordinates into pixels
 * of the game's screen, counted from the bottom left. The left mouse button also acts as a finger:
 * `pressButton()` and `moveMouse()` share the place of the press and whether it has become a drag.
 * Keys go by their place on the keyboard, while typed text arrives as events of its own.
 */
#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/engine.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/console.hpp"
#include "engine/platform/window.hpp"

namespace engine {
namespace {

// Real touches are numbered from 1, so they never collide with the mouse.
constexpr int mouseFinger = 0;
/// A hand on a mouse shakes more than the game allows a tap to.
constexpr float dragSlack = 6.f;

// Relies on `Key` listing its letters, digits 1 to 9 and function keys in the same unbroken order
// as SDL: D lies 3 after A in both.
Key offsetKey(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

/// By place on the keyboard, so that W, A, S, D and the digits work in every layout.
std::optional<Key> toKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return offsetKey(Key::a, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return offsetKey(Key::digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F3) return offsetKey(Key::f1, code - SDL_SCANCODE_F1);
    switch (code) {
    // SDL puts 0 after 9, outside the run that starts at 1.
    case SDL_SCANCODE_0: return Key::digit0;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::back;
    case SDL_SCANCODE_SPACE: return Key::space;
    case SDL_SCANCODE_RETURN: return Key::enter;
    case SDL_SCANCODE_TAB: return Key::tab;
    case SDL_SCANCODE_GRAVE: return Key::backquote;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::control;
    case SDL_SCANCODE_LEFT: return Key::left;
    case SDL_SCANCODE_RIGHT: return Key::right;
    case SDL_SCANCODE_UP: return Key::up;
    case SDL_SCANCODE_DOWN: return Key::down;
    default: return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event, Window& window) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // Comes before the check for repeats, so that holding the key goes on erasing. Everything
    // below acts on the first press and the release alone.
    if (down && code == SDL_SCANCODE_BACKSPACE) console::backspace();
    if (event.repeat) return;
    const bool togglesFullScreen =
        code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT));
    // The press that toggles is not passed on as a key. The release of Alt+Enter still reaches the
    // input as enter going up, while F11 has no `Key` at all.
    if (down && togglesFullScreen)
        window.setMode({}, !window.isFullScreen());
    else if (const std::optional<Key> key = toKey(code))
        input::setKey(*key, down);
}

void handleFinger(const SDL_TouchFingerEvent& event, Vec2 point) {
    // The low 16 bits of SDL's wider id, moved up by one, give a number from 1 to 65536.
    const int finger = mouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFF);
    if (event.type == SDL_FINGERDOWN) input::fingerDown(finger, point);
    if (event.type == SDL_FINGERMOTION) input::fingerMoved(finger, point);
    if (event.type == SDL_FINGERUP) input::fingerUp(finger, point);
}

}  // namespace

// `share` runs from 0 to 1 with y downwards, so y is turned over first. For a screen of 480x270
// shown at (0, 219) in 1000x562 pixels, the middle of a 1000x1000 window is pixel (500, 500), less
// the origin (500, 281), times 270 / 562 about (240, 135). One scale serves both axes because the
// picture is undistorted. Points on the borders fall outside the screen and are not clamped. The
// lower limit of 1 avoids dividing by zero in a window without height.
Vec2 Window::toScreen(Vec2 share) const {
    const Picture shown = picture();
    const Vec2 pixel = Vec2(share.x, 1.f - share.y) * Vec2(pixelSize().width, pixelSize().height);
    return (pixel - Vec2(shown.x, shown.y)) * static_cast<float>(display::height()) /
           static_cast<float>(std::max(1, shown.size.height));
}

Vec2 Window::toScreen(int x, int y) const {
    // The mouse is reported in points, not pixels; taking a share of the window makes the
    // difference cancel out.
    return toScreen(Vec2(x, y) / Vec2(std::max(1, _size.points.width), std::max(1, _size.points.height)));
}

void Window::pressButton(int button, bool down, Vec2 point) {
    if (button == SDL_BUTTON_RIGHT) input::setMouseButton(MouseButton::right, down);
    if (button == SDL_BUTTON_MIDDLE) input::setMouseButton(MouseButton::middle, down);
    if (button != SDL_BUTTON_LEFT) return;
    input::setMouseButton(MouseButton::left, down);
    // A release that never became a drag is reported where the press was, so a shaking hand still
    // taps: pressed at (100, 100) and let go at (103, 104), a distance of 5, the finger goes up at
    // (100, 100).
    if (down)
        input::fingerDown(mouseFinger, _pressedAt = point);
    else
        input::fingerUp(mouseFinger, _dragging ? point : _pressedAt);
    _fingerDown = down;
    _dragging = false;
}

void Window::moveMouse(Vec2 point) {
    input::setMousePosition(point);
    // Once past the slack, a drag lasts until the button changes, even if the pointer returns to
    // where it started. Until then the finger gets no movement, though the mouse position is
    // always updated.
    _dragging = _fingerDown && (_dragging || distance(point, _pressedAt) > dragSlack);
    if (_dragging) input::fingerMoved(mouseFinger, point);
}

void Window::pumpEvents(Engine& engine) {
    // A window manager may answer a change of mode some frames later, and SDL reports only what it expects.
    readSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: application::quit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key, *this); break;
        case SDL_TEXTINPUT: console::type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pressButton(event.button.button, event.button.state == SDL_PRESSED,
                        toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: moveMouse(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input::turnWheel(static_cast<float>(event.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // SDL gives touches as shares of the window already, so they skip the step from points.
        case SDL_FINGERUP: handleFinger(event.tfinger, toScreen({event.tfinger.x, event.tfinger.y})); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocused(false);
            break;
        default: break;
        }
    }
}

}  // namespace engine
