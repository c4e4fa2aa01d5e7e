/*
 * Opens an SDL window with an OpenGL ES 3 context, on the desktop or hidden, and keeps track of
 * its size. Construction runs in a fixed order: SDL's hints, the video subsystem, the context's
 * attributes, the window, the context, and then what needs a current context. Sizes are held in
 * points and in pixels, and `readSize()` refreshes both after every change of mode. `picture()`
 * derives from the pixels where the game's screen lies, and the mapping of the pointer builds on
 * it.
 */
#include "engine/platform/window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

constexpr float narrowestShape = 4.f / 3.f, widestShape = 16.f / 9.f;
constexpr float shareOfDesktop = 0.85f;
constexpr Resolution smallestWindow{480, 270};

// Set as the last step of the constructor, so a window that failed to open is never found here.
Window* visibleWindow = nullptr;

// Called from within the constructor, where no destructor will run after the throw, so the video
// subsystem is shut down here. The reason is copied first, since SDL keeps its message in a buffer
// of its own that the shutdown may overwrite.
[[noreturn]] void failToOpen(const std::string& what) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartupError("The game needs " + what + ", and this computer does not offer it (" + reason + ").");
}

/// The desktop's shape, as far as the game allows it, at a size that leaves the desktop's panels free.
Resolution startingSize() {
    const Resolution desktop = display::desktopResolution();
    const Vec2 room(desktop.width, desktop.height);
    const float shape = std::clamp(room.x / room.y, narrowestShape, widestShape);
    // Rounding down to a multiple of 18 keeps the width whole at both extreme shapes: 18 rows make
    // 32 columns at 16:9 and 24 at 4:3. A desktop of 1080x1920 is taken as 4:3, so the height is
    // 1080 / (4/3) = 810, its share 688, rounded to 684, and the width 912.
    const int height = truncToInt(std::min(room.y, room.x / shape) * shareOfDesktop) / 18 * 18;
    return {roundToInt(static_cast<float>(height) * shape), height};
}

// The hints come before the subsystem starts, as SDL picks its driver then, and the attributes
// before the window is created, as they decide its pixel format.
void startVideo(bool visible) {
    // The override priority wins even over a driver named in the environment.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!visible) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report each touch as a mouse button, and the input would get two
    // fingers for one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen("a display");
    if (visible) endOnLostDesktop();
    // Without a display SDL falls back on this driver, and the player would wait for a window for ever.
    if (visible && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // `failToOpen()` takes its reason from SDL's last error, and SDL itself saw none here.
        SDL_SetError("no X11 or Wayland session was found");
        failToOpen("a display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window Window::onDesktop(const std::string& title) {
    return Window(title, true);
}
Window Window::offscreen() {
    return Window("", false);
}
Window* Window::visible() {
    return visibleWindow;
}

// The factories return the new object without copying or moving it, so `this` is already the
// address that the caller's window keeps.
Window::Window(const std::string& title, bool visible) {
    startVideo(visible);
    const Resolution size = visible ? startingSize() : smallestWindow;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!_window || !(_context = SDL_GL_CreateContext(_window))) failToOpen("OpenGL ES 3");
    SDL_SetWindowMinimumSize(_window, smallestWindow.width, smallestWindow.height);
    // The software renderer frees and reclaims megabytes a frame; handing them back each time halves its speed.
    if (drawsInSoftware()) {
        // Both are needed: the first keeps up to 1 GiB free at the top of the heap, and the second
        // takes large blocks from the heap too, as one with a mapping of its own would go back to
        // the system whenever it is freed.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_MAX, 0);
    }
    readSize();
    if (visible) visibleWindow = this;
}

// In the reverse order of creation: the context needs its window, and both need the subsystem.
Window::~Window() {
    visibleWindow = nullptr;
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::readSize() {
    if (const std::optional<WindowSize> size = desktopWindowSize(_window)) {
        _size = *size;
        return;
    }
    // Where the desktop gives no answer, SDL's sizes serve. Pixels outnumber points on a display
    // with high density.
    SDL_GetWindowSize(_window, &_size.points.width, &_size.points.height);
    SDL_GL_GetDrawableSize(_window, &_size.pixels.width, &_size.pixels.height);
}

Resolution Window::pixelSize() const {
    return _size.pixels;
}

// The largest rectangle of the screen's shape that fits, centred. A screen of 480x270 in a window
// of 1000x1000 gets the full width and 1000 * 270 / 480 = 562 rows, starting at y = 219.
// Multiplying before dividing keeps the whole numbers exact to the last step.
Window::Picture Window::picture() const {
    const Resolution room = pixelSize();
    const Resolution size{std::min(room.width, room.height * display::width() / display::height()),
                          std::min(room.height, room.width * display::height() / display::width())};
    return {(room.width - size.width) / 2, (room.height - size.height) / 2, size};
}

// Needs a current context, since it asks the driver for its name.
bool Window::drawsInSoftware() const {
    const std::string name = toLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return contains(name, "llvmpipe") || contains(name, "softpipe") || contains(name, "software");
}

bool Window::isMinimized() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}
// This bit is also part of `SDL_WINDOW_FULLSCREEN_DESKTOP`, the mode that `setMode()` uses.
bool Window::isFullScreen() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
}

void Window::setMode(Resolution size, bool fullScreen) {
    // Only on the way in: a second call while already full would store the desktop's size as the
    // one to go back to.
    if (fullScreen && !isFullScreen()) _windowedSize = _size.points;
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // An empty `size` stands for the remembered one. If that is empty too, the window keeps the
    // size it has.
    const Resolution windowed = size.width > 0 && size.height > 0 ? size : _windowedSize;
    if (!fullScreen && windowed.width > 0 && windowed.height > 0)
        SDL_SetWindowSize(_window, windowed.width, windowed.height);
    readSize();
}

void Window::setIcon(const Image& icon) {
    const int pitch = icon.width * 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // The image's rows run from the bottom up and SDL's from the top down, so with 32 rows the
    // first comes from row 31. They are copied one by one because the surface may pad its rows
    // beyond `pitch`.
    for (int row = 0; row < icon.height; ++row)
        std::copy_n(&icon.pixels[(icon.height - 1 - row) * pitch], pitch,
                    static_cast<Uint8*>(surface->pixels) + row * surface->pitch);
    SDL_SetWindowIcon(_window, surface);
    // SDL has made its own copy of the icon by now.
    SDL_FreeSurface(surface);
}

void Window::present() {
    // The interval last asked for is remembered, so SDL is called only when the setting changes.
    if (_swapInterval != display::vSyncCount()) SDL_GL_SetSwapInterval(_swapInterval = display::vSyncCount());
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine
