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

/// Has `lastWords` run when the connection to the desktop breaks, and then ends the process in failure, leaving the
/// static objects that the running game still uses as they are. Only X11 reports the break; elsewhere this does
/// nothing.
void whenDesktopLost(std::function<void()> lastWords);

}  // namespace engine
