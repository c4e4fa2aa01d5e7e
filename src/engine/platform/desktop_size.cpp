/*
 * Reads a window's real size from the X server, and gives none on other systems or when a query
 * fails.
 */
#include "engine/platform/desktop_size.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

std::optional<WindowSize> desktopWindowSize(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    // The order matters: the x11 member holds meaning only after the query succeeded and named X11
    // as the subsystem.
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return WindowSize{{attributes.width, attributes.height}, {attributes.width, attributes.height}};
#endif
    return std::nullopt;
}

}  // namespace engine
