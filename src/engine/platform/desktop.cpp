/*
 * Asks X11 for a window's real size and decides how the process ends when the display connection
 * breaks. Once endOnLostDesktop has installed the handler, a break logs a line, runs the last
 * words if there are some, and exits without running static destructors.
 */
#include "engine/platform/desktop.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <utility>

#include "engine/core/log.hpp"

namespace engine {
namespace {

std::function<void()> lastWordsOnLostDesktop;

#ifdef SDL_VIDEO_DRIVER_X11
/// Xlib ends the process with `exit` when this returns, which would tear down the game's static objects under it.
int leaveTheLostDesktop(Display*) {
    // The last words may use the display and so bring the handler up again; the second entry goes
    // straight to the exit.
    static bool leaving = false;
    if (!std::exchange(leaving, true)) {
        log::error("the connection to the display was lost, and the game ends");
        if (lastWordsOnLostDesktop) lastWordsOnLostDesktop();
    }
    std::_Exit(EXIT_FAILURE);
}
#endif

}  // namespace

std::optional<WindowSize> desktopWindowSize(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the structure the caller was built with, so
    // it must be filled in before the query.
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return WindowSize{{attributes.width, attributes.height}, {attributes.width, attributes.height}};
#endif
    return std::nullopt;
}

void endOnLostDesktop() {
#ifdef SDL_VIDEO_DRIVER_X11
    XSetIOErrorHandler(leaveTheLostDesktop);
#endif
}

LastWordsOnLostDesktop::LastWordsOnLostDesktop(std::function<void()> lastWords) {
    // There is a single slot, so two of these objects must not overlap: the end of either one
    // clears it.
    lastWordsOnLostDesktop = std::move(lastWords);
}

LastWordsOnLostDesktop::~LastWordsOnLostDesktop() {
    lastWordsOnLostDesktop = nullptr;
}

}  // namespace engine
