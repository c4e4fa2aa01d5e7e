#pragma once
#include <string>

#include "engine/math/vector.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/display.hpp"

struct SDL_Window;

namespace engine {

class Engine;
struct Image;

/// A desktop window with an OpenGL ES 3 context. It stands in for a touch screen: the left button is a finger.
/// Whatever its shape becomes, it shows the game's screen undistorted.
class Window {
public:
    /// Where the game's screen lies in the window, in pixels from the bottom left.
    struct Picture {
        int x, y;
        Resolution size;
    };

    /// Both throw `StartupError` without OpenGL ES 3.
    static Window onDesktop(const std::string& title);
    /// Needs no display.
    static Window offscreen();
    ~Window();
    Window(const Window&) = delete;

    /// None unless there is one on the desktop.
    static Window* visible();

    /// As the desktop last gave it, read again at every frame's events and after every change of mode.
    Resolution pixelSize() const;
    Picture picture() const;
    bool drawsInSoftware() const;
    bool isMinimized() const;
    bool isFullScreen() const;
    /// Leaving full screen without a size of its own goes back to the size the window had before it.
    void setMode(Resolution size, bool fullScreen);
    void setIcon(const Image& icon);

    /// Hands what has happened to the input, and focus changes to `engine`. Closing or SIGTERM asks to quit.
    void pumpEvents(Engine& engine);
    void present();

private:
    Window(const std::string& title, bool visible);

    /// From a share of the window's size, measured from its top left, to the game's screen pixels.
    Vec2 toScreen(Vec2 share) const;
    Vec2 toScreen(int x, int y) const;
    void pressButton(int button, bool down, Vec2 point);
    void moveMouse(Vec2 point);
    void readSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    WindowSize _size;
    Resolution _windowedSize;
    Vec2 _pressedAt{0.f};
    bool _fingerDown = false;
    bool _dragging = false;
    int _swapInterval = -1;
};

}  // namespace engine
