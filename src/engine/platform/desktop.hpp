#pragma once
#include <functional>
#include <optional>

#include "engine/platform/display.hpp"

struct SDL_Window;

namespace engine {

/// A window's size in the pointer's units and in the pixels drawn.
struct WindowSize {
    Resolution points, pixels;
};

/// The size the desktop has really given the window, where SDL may only know the size it asked for: X11 without a
/// window manager leaves a window as it is when it is asked for full screen. None where SDL's own word holds.
std::optional<WindowSize> desktopWindowSize(SDL_Window* window);

/// From here on a broken connection to the desktop logs a line and ends the process in failure, leaving as they are
/// the static objects that the running game still uses. Only X11 reports the break; elsewhere this does nothing.
void endOnLostDesktop();

/// While it lives, a broken connection to the desktop runs `lastWords` before the process ends, on the thread whose
/// call to the desktop failed: the one that opened the window.
class LastWordsOnLostDesktop {
public:
    explicit LastWordsOnLostDesktop(std::function<void()> lastWords);
    ~LastWordsOnLostDesktop();
    LastWordsOnLostDesktop(const LastWordsOnLostDesktop&) = delete;
    LastWordsOnLostDesktop& operator=(const LastWordsOnLostDesktop&) = delete;
};

}  // namespace engine
