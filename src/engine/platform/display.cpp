/*
 * Answers the game's questions about its screen from a remembered state, from the visible window
 * or from SDL's list of monitor modes. The size the game sees is set through setScreen;
 * setResolution passes its size to the window and does not itself touch that state. Quality,
 * vertical sync and frame rate are merely limited and stored here for others to read.
 */
#include "engine/platform/display.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/reset_hook.hpp"
#include "engine/platform/window.hpp"

namespace engine::display {
namespace {

constexpr int baseHeight = 768;
/// What a tablet with a plain screen reports, and one with twice the pixels.
constexpr float plainDensity = 132.f, highDensity = 264.f;
constexpr int highestQuality = 3;
constexpr int highestFrameRate = 60;

struct State {
    Resolution screen{1024, baseHeight};
    int tallestPicture = 0;
    bool fullScreen = false;
    int quality = highestQuality;
    int vSyncCount = 1;
    int frameRate = highestFrameRate;
} state;

const ResetHook resetDisplay([] { state = {}; });

}  // namespace

int width() {
    return state.screen.width;
}
int height() {
    return state.screen.height;
}
float dpi() {
    // The taller of the screen and the tallest picture decides: 768 gives 132, while 1536 in
    // either gives 264.
    return std::max(state.tallestPicture, height()) > baseHeight ? highDensity : plainDensity;
}

void setScreen(Resolution size, int tallestPicture) {
    state.screen = size;
    state.tallestPicture = tallestPicture;
}

Resolution desktopResolution() {
    SDL_DisplayMode mode;
    // Before SDL's video is started, or when the query fails, the game's own screen size stands
    // in.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? Resolution{mode.w, mode.h}
                                                                                   : state.screen;
}

std::vector<Resolution> resolutions() {
    // Without a window there is no monitor to ask, so a fixed list is given, also smallest first.
    if (!Window::visible()) return {{1024, 768}, {1280, 800}, {1366, 768}, {1600, 900}, {1920, 1080}};
    std::vector<Resolution> sizes;
    // SDL lists the largest mode first, so walking backwards gives the smallest first. A size
    // offered at several refresh rates is listed once. On an error the count is negative, the loop
    // does not run and the list stays empty.
    for (int i = SDL_GetNumDisplayModes(0) - 1; i >= 0; --i)
        if (SDL_DisplayMode mode;
            SDL_GetDisplayMode(0, i, &mode) == 0 && std::ranges::count(sizes, Resolution{mode.w, mode.h}) == 0)
            sizes.push_back({mode.w, mode.h});
    return sizes;
}

bool isFullScreen() {
    // Without a window the last requested setting is the answer.
    return Window::visible() ? Window::visible()->isFullScreen() : state.fullScreen;
}

void setResolution(Resolution resolution, bool fullScreen) {
    state.fullScreen = fullScreen;
    if (Window* window = Window::visible()) window->setMode(resolution, fullScreen);
}

int qualityLevel() {
    return state.quality;
}
void setQualityLevel(int level) {
    state.quality = std::clamp(level, 0, highestQuality);
}
int vSyncCount() {
    return state.vSyncCount;
}
void setVSyncCount(int count) {
    state.vSyncCount = std::max(0, count);
}
int targetFrameRate() {
    return state.frameRate;
}
void setTargetFrameRate(int framesPerSecond) {
    // At least 1, so that dividing by the rate is possible: 0 becomes 1, and 120 becomes 60.
    state.frameRate = std::clamp(framesPerSecond, 1, highestFrameRate);
}

void keepAwake(bool awake) {
    if (Window::visible()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void setPointerVisible(bool) {}

}  // namespace engine::display
